/*
 * Keeps the count of failed attempts in step with the level's events and with the save. A win only
 * raises a flag, and the next start clears the count, so the winning attempt keeps its number
 * until then. After two failures the count is 2 and the attempt number 3; a win leaves both alone,
 * and the next start brings them to 0 and 1.
 */
#include "Game/Match3Services/LevelAttemptsCounter.h"

#include "Core/Saves/SaveGroup.h"
#include "Core/Synchronization/State.h"
#include "Match3/LevelCompletion/LevelFailureSystem.h"

namespace Kestrane::Game::Runtime::inline Match3Services {

KESTRANE_TYPE(LevelAttemptsCounter, BaseBehaviour, IInjectable, IInitable, IDisposable, ISynchronizable);

void LevelAttemptsCounter::InjectDependencies(DependencyContainer& container) {
    _levelFailureSystem = container.Resolve<LevelFailureSystem>();
    _saveGroup = container.Resolve<SaveGroup>();
}

void LevelAttemptsCounter::Init() {
    _saveGroup->RegisterSynchronizable(SaveId, this);
    _levelFailureSystem->LevelSucceeded += {this, &LevelAttemptsCounter::OnLevelSucceeded};
    _levelFailureSystem->LevelFailed += {this, &LevelAttemptsCounter::OnLevelFailed};
    _levelFailureSystem->LevelStarted += {this, &LevelAttemptsCounter::OnLevelStarted};
}

void LevelAttemptsCounter::Dispose() {
    if (_levelFailureSystem) {
        _levelFailureSystem->LevelSucceeded -= {this, &LevelAttemptsCounter::OnLevelSucceeded};
        _levelFailureSystem->LevelFailed -= {this, &LevelAttemptsCounter::OnLevelFailed};
        _levelFailureSystem->LevelStarted -= {this, &LevelAttemptsCounter::OnLevelStarted};
    }
}

void LevelAttemptsCounter::Sync(State& state) {
    state.SyncInt("CurrentAttempt", _currentAttempt, 0);
    // Saved with the count, so a win still resets it if the game is closed before the next level
    // starts.
    state.SyncBool("LevelWasCompleted", _levelWasCompleted);
}

void LevelAttemptsCounter::OnLevelSucceeded() {
    _levelWasCompleted = true;
}

void LevelAttemptsCounter::OnLevelFailed() {
    ++_currentAttempt;
}

void LevelAttemptsCounter::OnLevelStarted() {
    // Reads and lowers the flag in one step; a start after a failure finds it false and keeps the
    // count.
    if (std::exchange(_levelWasCompleted, false)) {
        _currentAttempt = 0;
    }
}

}
