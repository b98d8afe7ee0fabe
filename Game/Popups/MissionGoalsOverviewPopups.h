#pragma once

#include "Core/Popups/Popup.h"
#include "Core/ResourceLoading/IResourcePreloader.h"

namespace Kestrane::Engine {
class TapGesture;
}
namespace Kestrane::Game::Runtime::inline LevelViews {
class LevelDifficultySpawner;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class ICurrentLevelInfoProvider;
}

namespace Kestrane::Game::Runtime::inline Popups {

/// The level's goals before it starts; what it shows is its scene's.
class MissionGoalsOverviewPopup final : public Popup {};

/// The level's goals once they are all reached. Any tap closes it.
class MissionGoalsCompletedOverviewPopup final : public Popup, public IResourcePreloader {
public:
    static void Describe(Type<MissionGoalsCompletedOverviewPopup>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override;
    PreloadStage Stage() const override { return PreloadStage::Default; }
    ProcessPtr Preload() override;

    /// The tap.
    void OnSkipping();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Ref<TapGesture> _tapSkip;
    Ref<LevelDifficultySpawner> _levelDifficultySpawner;
    Ref<ICurrentLevelInfoProvider> _levelInfoProvider;
};

}
