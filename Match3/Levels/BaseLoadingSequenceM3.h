#pragma once

#include "Core/AsyncProcesses/BaseAsyncProcess.h"
#include "Core/Core.h"
#include "Core/SceneLoading/LoadingSystem.h"

namespace Kestrane::Core::Runtime::inline GameStates {
class GameStatesSystem;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class ILevelLoader;
}

namespace Kestrane::Match3::Runtime::inline Levels {

/// Takes the player into a level.
class BaseLoadingSequenceM3 : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<BaseLoadingSequenceM3>& type);

    void InjectDependencies(DependencyContainer& container) override;

    virtual void LoadCurrentMatch3Level() = 0;
    virtual void LoadCurrentMatch3Level(LoadingSystem::LoadingScreenType screenType) = 0;
    /// Fails if the next level could not be loaded, and then the player is still where they were.
    virtual ProcessPtr LoadNextMatch3Level() = 0;

protected:
    // Both first announce that the level's game state is loading.
    ProcessPtr LoadCurrentMatch3LevelInternal(
        LoadingSystem::LoadingScreenType screenType = LoadingSystem::LoadingScreenType::Match3);
    ProcessPtr LoadNextMatch3LevelInternal();

private:
    Ref<ILevelLoader> _levelLoader;
    Ref<GameStatesSystem> _gameStatesSystem;
};

}
