#pragma once

#include "Core/Popups/Popup.h"
#include "Core/ResourceLoading/IResourcePreloader.h"

namespace Kestrane::Game::Runtime::inline LevelViews {
class LevelDifficultySpawner;
}
namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelCompletionSystem;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class ICurrentLevelInfoProvider;
}

namespace Kestrane::Game::Runtime::inline Popups {

/// Asks inside a level whether the player means to quit, and goes away by itself once the level is being won or the
/// goals-completed overview comes up.
class QuitPopup final : public Popup, public IResourcePreloader {
public:
    class Args : public Popup::Args {
    public:
        Action<bool> QuitAcceptCallback;
    };

    static void Describe(Type<QuitPopup>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override;
    PreloadStage Stage() const override { return PreloadStage::Default; }
    ProcessPtr Preload() override;

    /// The accept and decline controls.
    void RaiseQuitAcceptCallback(bool isAccepted);
    void HideThisPopup();

protected:
    void Initialize(const PopupArgsPtr& args) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPopupShowing(Ref<Popup> popup);

    Ref<LevelDifficultySpawner> _levelDifficultySpawner;

    Ref<LevelCompletionSystem> _levelCompletionSystem;
    Ref<ICurrentLevelInfoProvider> _levelInfoProvider;

    std::shared_ptr<Args> _args;
};

}
