/*
 * Keeps the list of won levels and announces each new one. While the Match3 state is loaded, a
 * success agent made for it reports the win, and the level noted at loading is then added to the
 * list. The list is synchronized through the save group, where this object registers itself during
 * injection. `InjectDependencies` has to come before `Init`, and `Dispose` undoes the listeners
 * that `Init` added.
 */
#include "Match3/LevelCompletion/LevelCompleteChecker.h"

#include "Core/GameStates/GameStatesAgent.h"
#include "Core/GameStates/GameStatesSystem.h"
#include "Core/Saves/SaveGroup.h"
#include "Core/Synchronization/State.h"
#include "Match3/LevelCompletion/LevelSuccessAgent.h"
#include "Match3/Levels/CurrentLevelInfo.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Match3/Levels/LevelReference.h"

namespace Kestrane::Match3::Runtime::inline LevelCompletion {

KESTRANE_TYPE(LevelCompleteChecker, BaseBehaviour, IInjectable, IInitable, IDisposable, ISynchronizable);

void LevelCompleteChecker::InjectDependencies(DependencyContainer& container) {
    // The save group knows this object by that string, as `Sync` knows the list by its own, so
    // both have to stay the same for stored progress to be found.
    container.Resolve<SaveGroup>()->RegisterSynchronizable("LevelCompleteChecker", this);
    _gameStatesSystem = container.Resolve<GameStatesSystem>();
    _currentLevelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
}

void LevelCompleteChecker::Init() {
    _gameStatesSystem->AddStateLoadedListener(GameStatesSystem::States::Match3,
                                              {this, &LevelCompleteChecker::OnMatch3Loaded});
    _gameStatesSystem->AddStateUnLoadedListener(GameStatesSystem::States::Match3,
                                                {this, &LevelCompleteChecker::OnMatch3Unloaded});
}

void LevelCompleteChecker::Dispose() {
    // The same state and method pairs as in `Init`, as a listener is removed by naming it again.
    _gameStatesSystem->RemoveStateLoadedListener(GameStatesSystem::States::Match3,
                                                 {this, &LevelCompleteChecker::OnMatch3Loaded});
    _gameStatesSystem->RemoveStateUnLoadedListener(GameStatesSystem::States::Match3,
                                                   {this, &LevelCompleteChecker::OnMatch3Unloaded});
}

void LevelCompleteChecker::Sync(State& state) {
    state.SyncStringList("Completed", _completedLevels, true);
}

bool LevelCompleteChecker::IsLevelCompleted(const LevelReference& level) const {
    // Levels are compared by asset GUID, so two references to the same level count as one. The
    // search is linear over all won levels.
    return std::ranges::find(_completedLevels, level.AssetGUID()) != _completedLevels.end();
}

void LevelCompleteChecker::OnMatch3Loaded(Ref<GameStatesAgent> gameState) {
    // Noted now, so that a later win is credited to the level that was current when the state
    // loaded.
    _currentLevelReference = _currentLevelInfoProvider->CurrentLevelReference();
    _levelSuccessAgent = gameState->GetInstantiator()->InstantiateObject<LevelSuccessAgent>();
    _levelSuccessAgent->LevelSucceeded += {this, &LevelCompleteChecker::OnLevelSucceeded};
}

void LevelCompleteChecker::OnMatch3Unloaded(Ref<GameStatesAgent> gameState) {
    // Emptying the field first makes a second unload harmless. The listener is removed before the
    // agent is disposed of by the instantiator of the same state.
    if (const auto agent = std::exchange(_levelSuccessAgent, nullptr)) {
        agent->LevelSucceeded -= {this, &LevelCompleteChecker::OnLevelSucceeded};
        gameState->GetInstantiator()->DisposeObject(agent);
    }
}

void LevelCompleteChecker::OnLevelSucceeded(const std::shared_ptr<CurrentLevelInfo>& /*levelInfo*/) {
    // Winning a level again neither grows the list nor raises the event.
    if (!IsLevelCompleted(_currentLevelReference)) {
        const std::string id = _currentLevelReference.AssetGUID();
        // Added before the event is raised, so a listener that asks `IsLevelCompleted` already
        // gets true.
        _completedLevels.push_back(id);
        LevelCompleted.Raise(id);
    }
}

}
