/*
 * Declares the attempt counter, which is fed by three level events and stored through Sync. Its
 * two saved values belong together: the count alone can't tell whether the next start continues a
 * losing run or follows a win.
 */
#pragma once

#include "Core/Core.h"
#include "Core/Synchronization/ISynchronizable.h"

namespace Kestrane::Core::Runtime::inline Saves {
class SaveGroup;
}
namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelFailureSystem;
}

namespace Kestrane::Game::Runtime::inline Match3Services {

/// Counts the levels failed since the last win, so that each attempt knows its number.
class LevelAttemptsCounter final : public BaseBehaviour,
                                   public virtual IInjectable,
                                   public virtual IInitable,
                                   public virtual IDisposable,
                                   public ISynchronizable {
public:
    // The key the counter is registered under in the save group.
    static constexpr const char* SaveId = "LevelAttemptsCounter";

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;
    void Sync(State& state) override;

    /// 1 for the first attempt.
    int CurrentAttempt() const { return _currentAttempt + 1; }

private:
    void OnLevelSucceeded();
    void OnLevelFailed();
    void OnLevelStarted();

    // Failures so far, counted from 0; CurrentAttempt() adds the 1.
    int _currentAttempt = 0;
    // True from a win until the next level start.
    bool _levelWasCompleted = false;

    Ref<LevelFailureSystem> _levelFailureSystem;
    Ref<SaveGroup> _saveGroup;
};

}
