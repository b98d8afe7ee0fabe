/*
 * Gives derived loading sequences two ways into a level, the selected one or the next, each
 * pairing a game state change with a process from the level loader.
 */
#include "Match3/Levels/BaseLoadingSequenceM3.h"

#include "Core/GameStates/GameStatesSystem.h"
#include "Match3/Levels/ILevelLoader.h"

namespace Kestrane::Match3::Runtime::inline Levels {

KESTRANE_TYPE(BaseLoadingSequenceM3);

void BaseLoadingSequenceM3::Describe(Type<BaseLoadingSequenceM3>& type) {
    type.Is<BaseBehaviour, IInjectable>();
}

void BaseLoadingSequenceM3::InjectDependencies(DependencyContainer& container) {
    _levelLoader = container.Resolve<ILevelLoader>();
    _gameStatesSystem = container.Resolve<GameStatesSystem>();
}

ProcessPtr BaseLoadingSequenceM3::LoadCurrentMatch3LevelInternal(LoadingSystem::LoadingScreenType screenType) {
    _gameStatesSystem->StartLoadingState(GameStatesSystem::States::Match3);
    // The loader's own process is handed back, so waiting for it and handling its failure are up
    // to the caller.
    return _levelLoader->LoadLevelScene(screenType);
}

ProcessPtr BaseLoadingSequenceM3::LoadNextMatch3LevelInternal() {
    _gameStatesSystem->StartLoadingState(GameStatesSystem::States::Match3);
    return _levelLoader->LoadNextLevelScene();
}

}
