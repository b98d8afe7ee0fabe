/*
 * Remembers in the save when the current level started, and takes any start time other than the
 * default date as the sign that a level is running. If the first loaded save holds such a time,
 * that level is counted as failed. Whenever the Match3 state loads, an Agent is created there to
 * carry level starts, wins and losses to this system, which sets or clears the time and then
 * raises its own event.
 */
#include "Match3/LevelCompletion/LevelFailureSystem.h"

#include "Core/GameStates/GameStatesAgent.h"
#include "Core/GameStates/GameStatesSystem.h"
#include "Core/Saves/SaveGroup.h"
#include "Core/Synchronization/State.h"
#include "Core/Synchronization/Synchronizers.h"
#include "Core/Time/TimeSystem.h"
#include "Match3/StartSequence/LevelStartNotifier.h"

namespace Kestrane::Match3::Runtime::inline LevelCompletion {

KESTRANE_TYPE(LevelFailureSystem, BaseBehaviour, IInjectable, IInitable, IDisposable, ISynchronizable);
KESTRANE_TYPE(LevelFailureSystem::Agent, BaseBehaviour, IInjectable, IDisposable);

void LevelFailureSystem::InjectDependencies(DependencyContainer& container) {
    _saveGroup = container.Resolve<SaveGroup>();
    _gameStateSystem = container.Resolve<GameStatesSystem>();
}

void LevelFailureSystem::Init() {
    _saveGroup->RegisterSynchronizable("LevelFailureSystem", this);
    _saveGroup->Loaded += {this, &LevelFailureSystem::OnSaveGroupLoaded};
    _gameStateSystem->AddStateLoadedListener(GameStatesSystem::States::Match3,
                                             {this, &LevelFailureSystem::OnMatch3Loaded});
}

void LevelFailureSystem::Dispose() {
    _saveGroup->Loaded -= {this, &LevelFailureSystem::OnSaveGroupLoaded};
    _gameStateSystem->RemoveStateLoadedListener(GameStatesSystem::States::Match3,
                                                {this, &LevelFailureSystem::OnMatch3Loaded});
    _startLevelTime = {};
}

void LevelFailureSystem::Sync(State& state) {
    state.SyncObject("startLevelTime", _startLevelTime, DateTimeSynchronizer());
}

void LevelFailureSystem::LevelStartedImmediately() {
    if (!IsLevelRunning()) {
        OnLevelStarted();
    }
}

void LevelFailureSystem::OnSaveGroupLoaded() {
    // Only the first load is checked. A later one could find the start time of a level being
    // played now and count it as failed.
    _saveGroup->Loaded -= {this, &LevelFailureSystem::OnSaveGroupLoaded};
    if (IsLevelRunning()) {
        OnLevelFailed();
    }
}

void LevelFailureSystem::OnMatch3Loaded(Ref<GameStatesAgent> gameState) {
    gameState->GetInstantiator()->InstantiateComponentOnNewGameObject<Agent>()->Initialize(this);
}

void LevelFailureSystem::OnLevelStarted() {
    // Set before the event, so handlers that read StartLevelTime already see the new level. The
    // failed and succeeded paths clear it first in the same way.
    _startLevelTime = TimeSystem::UtcNow();
    LevelStarted.Raise();
}

void LevelFailureSystem::OnLevelFailed() {
    _startLevelTime = {};
    LevelFailed.Raise();
}

void LevelFailureSystem::OnLevelSucceeded() {
    _startLevelTime = {};
    LevelSucceeded.Raise();
}

void LevelFailureSystem::Agent::InjectDependencies(DependencyContainer& container) {
    _levelCompletionSystem = container.Resolve<LevelCompletionSystem>();
    _levelStartNotifier = container.Resolve<LevelStartNotifier>();
    _instantiator = container.Resolve<Instantiator>();
}

void LevelFailureSystem::Agent::Initialize(Ref<LevelFailureSystem> levelFailureSystem) {
    _levelFailureSystem = levelFailureSystem;
    _levelCompletionSystem->AddLevelEndedEventHandler({this, &Agent::OnLevelEnded}, 1);
    // Bound to the system, not to the agent, so Dispose has to remove it with that same target.
    _levelCompletionSystem->AddLevelSucceededEventHandler({_levelFailureSystem, &LevelFailureSystem::OnLevelSucceeded},
                                                          1);
    _levelStartNotifier->LevelStarted += {_levelFailureSystem, &LevelFailureSystem::OnLevelStarted};
}

void LevelFailureSystem::Agent::Dispose() {
    // The exchange lets the teardown run once: a second call, even one caused by disposing the
    // game object below, finds null and does nothing. The local owner is still needed to name the
    // handlers being removed.
    if (const Ref<LevelFailureSystem> owner = std::exchange(_levelFailureSystem, nullptr)) {
        _levelCompletionSystem->RemoveLevelEndedEventHandler({this, &Agent::OnLevelEnded});
        _levelCompletionSystem->RemoveLevelSucceededEventHandler({owner, &LevelFailureSystem::OnLevelSucceeded});
        _levelStartNotifier->LevelStarted -= {owner, &LevelFailureSystem::OnLevelStarted};
        _instantiator->DisposeGameObject(GetGameObject());
    }
}

void LevelFailureSystem::Agent::OnLevelEnded(bool isSuccess, LevelResult /*result*/) {
    // Wins are skipped because they reach the system through the succeeded handler.
    if (!isSuccess && _levelFailureSystem) {
        _levelFailureSystem->OnLevelFailed();
    }
}

}
