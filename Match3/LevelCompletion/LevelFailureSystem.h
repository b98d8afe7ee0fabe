#pragma once

#include "Core/Core.h"
#include "Core/Synchronization/ISynchronizable.h"
#include "Engine/Time/DateTime.h"
#include "Match3/LevelCompletion/LevelCompletionSystem.h"

namespace Kestrane::Core::Runtime::inline GameStates {
class GameStatesAgent;
class GameStatesSystem;
}
namespace Kestrane::Core::Runtime::inline Saves {
class SaveGroup;
}
namespace Kestrane::Core::Runtime::inline Synchronization {
class State;
}
namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelCompletionSystem;
}
namespace Kestrane::Match3::Runtime::inline StartSequence {
class LevelStartNotifier;
}

namespace Kestrane::Match3::Runtime::inline LevelCompletion {

/// Keeps in the save that a level is running, so that one left by killing the game counts as failed, and tells the
/// game-wide services how levels start and end.
class LevelFailureSystem final : public BaseBehaviour,
                                 public virtual IInjectable,
                                 public virtual IInitable,
                                 public virtual IDisposable,
                                 public ISynchronizable {
public:
    class Agent;

    Event<> LevelFailed;
    Event<> LevelStarted;
    Event<> LevelSucceeded;

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;
    void Sync(State& state) override;

    /// The default date while no level is running.
    DateTime StartLevelTime() const { return _startLevelTime; }
    /// Marks the level as started without waiting for its first move.
    void LevelStartedImmediately();

private:
    bool IsLevelRunning() const { return _startLevelTime != DateTime(); }
    void OnSaveGroupLoaded();
    void OnMatch3Loaded(Ref<GameStatesAgent> gameState);
    void OnLevelStarted();
    void OnLevelFailed();
    void OnLevelSucceeded();

    Ref<SaveGroup> _saveGroup;
    Ref<GameStatesSystem> _gameStateSystem;
    DateTime _startLevelTime;
};

/// The failure system's ear in the level's scene.
class LevelFailureSystem::Agent final : public BaseBehaviour, public virtual IInjectable, public virtual IDisposable {
public:
    void InjectDependencies(DependencyContainer& container) override;
    void Initialize(Ref<LevelFailureSystem> levelFailureSystem);
    void Dispose() override;

private:
    void OnLevelEnded(bool isSuccess, LevelResult result);

    Ref<LevelCompletionSystem> _levelCompletionSystem;
    Ref<LevelStartNotifier> _levelStartNotifier;
    Ref<LevelFailureSystem> _levelFailureSystem;
    Ref<Instantiator> _instantiator;
};

}
