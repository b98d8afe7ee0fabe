/*
 * Runs the start steps that switch on a control mode. A shared base waits for the activation
 * control to be locked, runs the subclass's prelude, activates the objects, enables the mode and
 * finishes. One subclass shows a popup as its prelude, the other just waits. The mode's handle is
 * kept until Dispose, so finishing the step doesn't switch the mode off.
 */
#include "Match3/StartSequence/ModeStartActions.h"

#include "Core/GameControls/GameControlsMode.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/Invocation/ActionDisposable.h"
#include "Core/Popups/PopupSystem.h"
#include "Core/SceneLoading/SceneReference.h"

namespace Kestrane::Match3::Runtime::inline StartSequence {

KESTRANE_TYPE(MissionOverviewPopupInvoker);
KESTRANE_TYPE(EnableMatch3ModeAction);

void ModeStartAction::Describe(Type<ModeStartAction>& type) {
    type.Is<StateAction, IInjectable, IDisposable>()
        .Field("ActivationControl", &ModeStartAction::ActivationControl)
        .Field("ModeToActivate", &ModeStartAction::ModeToActivate)
        .Field("ObjectsToActivate", &ModeStartAction::ObjectsToActivate);
}

void ModeStartAction::InjectDependencies(DependencyContainer& container) {
    _controlsSystem = container.Resolve<GameControlsSystem>();
}

void ModeStartAction::Dispose() {
    // Covers a scene that ends while the step still waits for its control.
    StopListening();
    // The exchange empties the member first, so a repeated Dispose finds no handle and skips this.
    if (const auto handle = std::exchange(_modeDisableHandle, nullptr)) {
        handle->Dispose();
    }
}

void ModeStartAction::OnEnter() {
    // The state is read first because a control that is already locked may send no further change.
    if (!ActivationControl || _controlsSystem->GetControlState(ActivationControl) == GameControl::State::Locked) {
        StartRoutine(Activate());
    } else {
        _controlsSystem->AddGameControlStateChangeHandler(ActivationControl,
                                                          {this, &ModeStartAction::OnActivationControlChanged});
    }
}

void ModeStartAction::OnActivationControlChanged(GameControl::State state) {
    if (state == GameControl::State::Locked) {
        // Detached before the routine starts, so locking the control again can't run the
        // activation twice.
        StopListening();
        StartRoutine(Activate());
    }
}

void ModeStartAction::StopListening() {
    if (ActivationControl) {
        _controlsSystem->RemoveGameControlStateChangeHandler(ActivationControl,
                                                             {this, &ModeStartAction::OnActivationControlChanged});
    }
}

Routine ModeStartAction::Activate() {
    co_await Prelude();
    for (const Ref<GameObject>& object : ObjectsToActivate) {
        object->SetActive(true);
    }
    // Comes after the prelude and the objects, so both are done when the mode is enabled.
    _modeDisableHandle = _controlsSystem->EnableMode(ModeToActivate);
    Finish();
}

void MissionOverviewPopupInvoker::Describe(Type<MissionOverviewPopupInvoker>& type) {
    type.Is<ModeStartAction, ISceneLoadable>()
        .Field("PopupSceneReference", &MissionOverviewPopupInvoker::PopupSceneReference)
        .Field("ShowingDuration", &MissionOverviewPopupInvoker::ShowingDuration);
}

void MissionOverviewPopupInvoker::InjectDependencies(DependencyContainer& container) {
    ModeStartAction::InjectDependencies(container);
    _popupSystem = container.Resolve<PopupSystem>();
}

ProcessPtr MissionOverviewPopupInvoker::Load() {
    return _popupSystem->PreloadPopup(PopupSceneReference);
}

Routine MissionOverviewPopupInvoker::Prelude() {
    co_await _popupSystem->ShowPopupWaitUntilShown(PopupSceneReference, nullptr);
    // Counts from the moment the popup is shown, not from the request.
    co_await WaitForSeconds(ShowingDuration);
    co_await _popupSystem->HideAndWaitUntilHidden(PopupSceneReference);
}

void EnableMatch3ModeAction::Describe(Type<EnableMatch3ModeAction>& type) {
    type.Is<ModeStartAction>().Field("Delay", &EnableMatch3ModeAction::Delay);
}

Routine EnableMatch3ModeAction::Prelude() {
    co_await WaitForSeconds(Delay);
}

}
