#pragma once

#include "Core/Core.h"
#include "Core/SceneLoading/LoadingSystem.h"
#include "Core/SceneLoading/SceneReference.h"
#include "Engine/Network/ContentDownload.h"
#include "Game/EntryPoint/DownloadedContentCheck.h"
#include "Game/EntryPoint/LabelTrial.h"

namespace Kestrane::Engine {
class Slider;
class Text;
}

namespace Kestrane::Game::Runtime::inline EntryPoint {

/// What a downloaded label's files must pass before they are used. A test may provide other terms through `Services`.
struct DownloadedContentTerms {
    ContentDownload::Check check = &DownloadedContentCheck::Begin;
};

/// The first scene's only way into the game: downloads the content of each label, one after another, showing how far
/// it has come, and then loads the rooms screen as the single scene. A label that fails is logged and left out: every
/// content file also ships with the game, so nothing that a server does keeps the player from playing. A new label is
/// on trial until the rooms take input with it (see `LabelTrial`).
class GameLoadingController final : public BaseBehaviour {
public:
    /// Names the rooms screen's scene without loading it.
    class SceneReferenceAddressable final : public AssetReference<SceneReference> {
    public:
        using AssetReference::AssetReference;
    };

    static void Describe(Type<GameLoadingController>& type);

    /// The text under the slider, for that many bytes of that many in all.
    std::string ProgressText(std::int64_t downloaded, std::int64_t total) const;

private:
    void Start() override;
    Routine Run();
    Routine DownloadBundle(std::string label);
    Routine ReadSpriteIndex();

    std::vector<std::string> _downloadLabels;
    SceneReferenceAddressable _meta;
    LoadingSystem::LoadingScreenType _loadingScreen = LoadingSystem::LoadingScreenType::Logo;
    Ref<GameObject> _progressSliderContainer;
    Ref<Slider> _progressSlider;
    Ref<Text> _progressSliderText;
    std::string _loadProgressFormat = "{0} / {1}";

    Ref<LoadingSystem> _loadingSystem;
    std::vector<std::shared_ptr<ContentDownload>> _downloadHandles;
    /// The labels whose downloads this start has put into the content tree.
    std::vector<LabelTrial::InUse> _labelsInUse;
};

}
