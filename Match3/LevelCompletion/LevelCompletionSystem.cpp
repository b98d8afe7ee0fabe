/*
 * Follows the completion rule and carries the level through to its end. A state change first
 * blocks or frees the controls; a won or lost state also starts a routine that waits for the board
 * to rest, runs the reward or the failing handlers, and then reports the end. A return to
 * `NotCompleted` cancels that routine. `FailLevel` skips the waiting and reports at once.
 */
#include "Match3/LevelCompletion/LevelCompletionSystem.h"

#include "Core/DataVariables/DataVariableAssets.h"
#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/GameControls/GameControlsContext.h"
#include "Core/GameControls/GameControlsMode.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/Invocation/ActionDisposable.h"
#include "Core/Invocation/DeferredInvocation.h"
#include "Core/Popups/PopupSystem.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/LevelCompletion/LevelRewardSequence.h"

namespace Kestrane::Match3::Runtime::inline LevelCompletion {

KESTRANE_TYPE(LevelCompletionSystem);

void LevelCompletionSystem::Describe(Type<LevelCompletionSystem>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>()
        .Field("_controlsMode", &LevelCompletionSystem::_controlsMode)
        .Field("_levelCompletedEventAsset", &LevelCompletionSystem::_levelCompletedEventAsset)
        .Method("FailLevel", &LevelCompletionSystem::FailLevel);
}

void LevelCompletionSystem::InjectDependencies(DependencyContainer& container) {
    _completionRule = container.Resolve<ILevelCompletionRule>();
    _gameControlsSystem = container.Resolve<GameControlsSystem>();
    // Optional: without it a win goes straight to the ended event once the board rests.
    _levelRewardSequence = container.ResolveOptional<LevelRewardSequence>();
    _fieldStabilizationSystem = container.Resolve<FieldStabilizationSystem>();
    _popupSystem = container.Resolve<PopupSystem>();
    _dataVariablesManager = container.Resolve<DataVariablesManager>();
}

void LevelCompletionSystem::Init() {
    SetEnabled(true);
    _endingRoutine = {};
    // The context is kept, so the mode is later enabled on the one that was active at this point.
    _controlsContext = _gameControlsSystem->ActiveContext();
    _completionRule->LevelCompletionStateChanged += {this, &LevelCompletionSystem::OnLevelCompletionStateChanged};
    _levelCompletedEvent = _dataVariablesManager->GetEventShared(_levelCompletedEventAsset);
}

void LevelCompletionSystem::Dispose() {
    _completionRule->LevelCompletionStateChanged -= {this, &LevelCompletionSystem::OnLevelCompletionStateChanged};
}

void LevelCompletionSystem::FailLevel(LevelResult result) {
    // Stops the rule from following goals and limits before listeners hear of the end, so no
    // further change from them interferes.
    _completionRule->Deactivate();
    _levelEnded.Invoke(false, result);
    // A listener may have left the level already, and then nobody would release the mode.
    if (IsActiveAndEnabled()) {
        EnableControlsMode();
    }
}

bool LevelCompletionSystem::IsFailed() const {
    const LevelCompletionState state = _completionRule->GetState();
    // `Failing` counts too, although the loss is still waiting for the board to rest.
    return state == LevelCompletionState::Failing || state == LevelCompletionState::Failed;
}

// Leaving the level in mid-ending must not keep the controls mode enabled, as the routine that
// would release it is stopped here.
void LevelCompletionSystem::OnDisable() {
    ReleaseControlsMode();
    CancelLevelEndingRoutine();
}

void LevelCompletionSystem::OnLevelCompletionStateChanged(LevelCompletionState state) {
    // The level goes on, for instance after moves were added to a lost one, so a pending ending is
    // dropped and the controls are given back.
    if (state == LevelCompletionState::NotCompleted) {
        CancelLevelEndingRoutine();
        ReleaseControlsMode();
        return;
    }
    // Done for every other state, so `Failing` needs no case of its own: it only holds the
    // controls until `Failed` or `NotCompleted` follows.
    EnableControlsMode();
    switch (state) {
        case LevelCompletionState::Succeeding: _levelSucceeding.Invoke(); break;
        case LevelCompletionState::Succeeded:
            // The routine is only started here. Handlers of the succeeded event run next, then the
            // reward sequence is told, then the data event is raised, all before the ending goes
            // on.
            StartLevelEnding();
            _levelSucceeded.Invoke();
            if (_levelRewardSequence) {
                _levelRewardSequence->OnLevelSucceeded();
            }
            if (_levelCompletedEvent) {
                _levelCompletedEvent->Raise();
            }
            break;
        case LevelCompletionState::Failed: StartLevelEnding(); break;
        case LevelCompletionState::Canceled: FailLevel(LevelResult::Lose); break;
        default: break;
    }
}

void LevelCompletionSystem::StartLevelEnding() {
    // At most one ending runs. A new final state replaces the earlier routine, so the end is not
    // reported twice.
    _endingRoutine.Stop();
    _endingRoutine = StartRoutine(PerformLevelEnding());
}

Routine LevelCompletionSystem::PerformLevelEnding() {
    _popupSystem->HideAll({});
    // Never in this frame, or the ending could run ahead of the succeeded event and the reward.
    co_await NextFrame();
    // Waits as long as a popup is open, the field is moving or a goal has a change under way.
    co_await WaitUntil([this] { return IsCompletionStable(); });

    // The state is read again, as it may have changed during the wait. If it is neither won nor
    // lost, no end is reported and only the controls are released.
    if (_completionRule->GetState() == LevelCompletionState::Succeeded) {
        if (_levelRewardSequence) {
            co_await _levelRewardSequence->Perform();
        }
        _levelEnded.Invoke(true, LevelResult::Win);
    } else if (_completionRule->GetState() == LevelCompletionState::Failed) {
        co_await PerformLevelFailing();
    }
    ReleaseControlsMode();
}

Routine LevelCompletionSystem::PerformLevelFailing() {
    // The handle may be released after this routine is gone, so its action does nothing: the routine only watches it.
    const auto failing = DeferredInvocation::Create([] {});
    // Handlers may lock the handle. The wait below lasts until the last lock is gone, or ends
    // directly if nobody took one.
    failing->StartAndRelease([this](const InvocationHandle& handle) { _levelFailing.Invoke(handle); });
    co_await failing;
    // A handler may have saved the level meanwhile, so the loss is reported only if it still
    // stands.
    if (_completionRule->GetState() == LevelCompletionState::Failed) {
        _levelEnded.Invoke(false, LevelResult::Lose);
    }
}

bool LevelCompletionSystem::IsCompletionStable() const {
    return !_popupSystem->CurrentPopup() && _fieldStabilizationSystem->IsFieldStable() && _completionRule->IsStable();
}

void LevelCompletionSystem::EnableControlsMode() {
    // Several states in a row, such as `Succeeding` and then `Succeeded`, share one handle, so a
    // single release is enough.
    if (!_controlsModeDisableHandle) {
        _controlsModeDisableHandle = _controlsContext->EnableMode(_controlsMode);
    }
}

void LevelCompletionSystem::ReleaseControlsMode() {
    // Does nothing without a handle, which lets the routine, `OnDisable` and a state change all
    // call it in any order.
    if (const auto handle = std::exchange(_controlsModeDisableHandle, nullptr)) {
        handle->Dispose();
    }
}

}
