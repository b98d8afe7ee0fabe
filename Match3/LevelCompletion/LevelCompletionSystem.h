/*
 * Declares the hub between the completion rule and those who react to the end of a level.
 * Listeners register with an order number on one of four ordered events: succeeding, succeeded,
 * failing and ended. A win can pass through succeeding and succeeded before ended, and an ordinary
 * loss passes through failing before ended. Registration goes through the add and remove methods,
 * so the events themselves stay private.
 */
#pragma once

#include "Core/Core.h"
#include "Core/DataVariables/DataEvent.h"
#include "Core/General/OrderedEvent.h"
#include "Core/Invocation/IDeferredInvocationHandle.h"
#include "Match3/LevelCompletion/ILevelCompletionRule.h"

namespace Kestrane::Match3::Runtime::inline FieldStabilization {
class FieldStabilizationSystem;
}

namespace Kestrane::Core::Runtime::inline DataVariables {
class DataVariableAssetEvent;
class DataVariablesManager;
}
namespace Kestrane::Core::Runtime::inline GameControls {
class GameControlsContext;
class GameControlsMode;
class GameControlsSystem;
}
namespace Kestrane::Core::Runtime::inline Invocation {
class ActionDisposable;
}
namespace Kestrane::Core::Runtime::inline Popups {
class PopupSystem;
}
namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class ILevelCompletionRule;
class LevelRewardSequence;
}

namespace Kestrane::Match3::Runtime::inline LevelCompletion {

// The system itself picks only `Win` and `Lose`. `FailLevel` passes on whatever result its caller
// gives.
enum class LevelResult { Win, Lose, GivenUp, Exit, Exit0 };

/// Turns the completion rule's state into the end of the level, and tells everyone who cares in a fixed order.
class LevelCompletionSystem final : public BaseBehaviour,
                                    public virtual IInjectable,
                                    public virtual IInitable,
                                    public virtual IDisposable {
public:
    static void Describe(Type<LevelCompletionSystem>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    // Raised when the rule reports `Succeeding`, so the win is not final yet and the board may
    // still be moving.
    void AddLevelSucceedingEventHandler(const Action<>& handler, int order) { _levelSucceeding.Add(handler, order); }
    void RemoveLevelSucceedingEventHandler(const Action<>& handler) { _levelSucceeding.Remove(handler); }

    // Raised as soon as the rule reports `Succeeded`, ahead of the reward and of the ended event.
    void AddLevelSucceededEventHandler(const Action<>& handler, int order) { _levelSucceeded.Add(handler, order); }
    void RemoveLevelSucceededEventHandler(const Action<>& handler) { _levelSucceeded.Remove(handler); }
    void CancelLevelSucceededEventInvocation() { _levelSucceeded.Cancel(); }

    /// A handler may lock the handle to delay the loss.
    void AddLevelFailingEventHandler(const Action<const InvocationHandle&>& handler, int order) {
        _levelFailing.Add(handler, order);
    }
    void RemoveLevelFailingEventHandler(const Action<const InvocationHandle&>& handler) {
        _levelFailing.Remove(handler);
    }
    void CancelLevelFailingEventInvocation() { _levelFailing.Cancel(); }

    /// The flag says whether the level was won.
    void AddLevelEndedEventHandler(const Action<bool, LevelResult>& handler, int order) {
        _levelEnded.Add(handler, order);
    }
    void RemoveLevelEndedEventHandler(const Action<bool, LevelResult>& handler) { _levelEnded.Remove(handler); }
    void CancelLevelEndedEventInvocation() { _levelEnded.Cancel(); }

    /// Ends the level at once, as not won.
    void FailLevel(LevelResult result);
    // True from the moment a limit has run out, even though the ended event may still be far off
    // or never come.
    bool IsFailed() const;
    // Stops every routine of this behaviour, the nested failing one included. It does not release
    // the controls mode, so a caller that wants the controls back has to see to that as well.
    void CancelLevelEndingRoutine() { StopAllRoutines(); }

private:
    void OnDisable() override;
    void OnLevelCompletionStateChanged(LevelCompletionState state);
    void StartLevelEnding();
    Routine PerformLevelEnding();
    Routine PerformLevelFailing();
    bool IsCompletionStable() const;
    void EnableControlsMode();
    void ReleaseControlsMode();

    std::shared_ptr<GameControlsMode> _controlsMode;
    // Looked up once in `Init`; the result is kept in `_levelCompletedEvent`.
    std::shared_ptr<DataVariableAssetEvent> _levelCompletedEventAsset;

    Ref<ILevelCompletionRule> _completionRule;
    Ref<GameControlsSystem> _gameControlsSystem;
    // May be null, so it is checked before each use.
    Ref<LevelRewardSequence> _levelRewardSequence;
    Ref<FieldStabilizationSystem> _fieldStabilizationSystem;
    Ref<PopupSystem> _popupSystem;
    Ref<DataVariablesManager> _dataVariablesManager;

    // Set exactly while this system keeps the controls mode enabled; disposing of it ends the
    // mode.
    std::shared_ptr<ActionDisposable> _controlsModeDisableHandle;
    // The latest ending, kept so that a new one can stop it.
    RoutineHandle _endingRoutine;
    std::shared_ptr<GameControlsContext> _controlsContext;
    // Raised on a win only, and checked for null first.
    std::shared_ptr<DataEvent<>> _levelCompletedEvent;
    OrderedEvent<> _levelSucceeding;
    OrderedEvent<> _levelSucceeded;
    // Unlike the other three it passes a handle, because the routine waits for its handlers before
    // it reports the loss.
    OrderedEvent<const InvocationHandle&> _levelFailing;
    OrderedEvent<bool, LevelResult> _levelEnded;
};

}
