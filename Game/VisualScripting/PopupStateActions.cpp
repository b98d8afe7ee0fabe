/*
 * State actions that show a popup, hide one or wait for one. In each, OnEnter starts a coroutine
 * that calls Finish as its last step, so the action is not done until the wait is over. All of
 * them ask the injected popup system, which must be there before the state is entered.
 */
#include "Game/VisualScripting/PopupStateActions.h"

#include "Core/Popups/PopupSystem.h"

namespace Kestrane::Game::Runtime::inline VisualScripting {

KESTRANE_TYPE(ShowPopupStateAction);
// Has no fields to expose, so its bases are listed here instead of in a Describe.
KESTRANE_TYPE(WaitForNoPopupStateAction, StateAction, IInjectable);
KESTRANE_TYPE(WaitForPopupHide);
KESTRANE_TYPE(WaitForPopupShown);

void ShowPopupStateAction::Describe(Type<ShowPopupStateAction>& type) {
    type.Is<StateAction, IInjectable>().Field("sceneReferenceAsset", &ShowPopupStateAction::_sceneReferenceAsset);
}

void ShowPopupStateAction::InjectDependencies(DependencyContainer& container) {
    _popupSystem = container.Resolve<PopupSystem>();
}

void ShowPopupStateAction::OnEnter() {
    StartRoutine(ShowAndWait());
}

Routine ShowPopupStateAction::ShowAndWait() {
    co_await _popupSystem->ShowPopupWaitUntilHidden(_sceneReferenceAsset);
    Finish();
}

void WaitForNoPopupStateAction::InjectDependencies(DependencyContainer& container) {
    _popupSystem = container.Resolve<PopupSystem>();
}

void WaitForNoPopupStateAction::OnEnter() {
    StartRoutine(Wait());
}

Routine WaitForNoPopupStateAction::Wait() {
    // Reads the system's present state at each check, so a popup that opens during the wait
    // prolongs it.
    co_await WaitWhile([this] { return _popupSystem->HasShowingPopup(); });
    Finish();
}

void WaitForPopupHide::Describe(Type<WaitForPopupHide>& type) {
    type.Is<StateAction, IInjectable>().Field("asset", &WaitForPopupHide::_asset);
}

void WaitForPopupHide::InjectDependencies(DependencyContainer& container) {
    _popupSystem = container.Resolve<PopupSystem>();
}

void WaitForPopupHide::OnEnter() {
    StartRoutine(HideAndWait());
}

Routine WaitForPopupHide::HideAndWait() {
    if (const Ref<Popup> popup = _popupSystem->GetPopup(_asset)) {
        // Hiding can take time, so the request alone is not enough to finish on.
        _popupSystem->Hide(popup);
        // A hidden popup's scene is released, and the popup with it.
        co_await WaitUntil([&popup] { return !popup || popup->IsHidden(); });
    }
    Finish();
}

void WaitForPopupShown::Describe(Type<WaitForPopupShown>& type) {
    type.Is<StateAction, IInjectable>().Field("asset", &WaitForPopupShown::_asset);
}

void WaitForPopupShown::InjectDependencies(DependencyContainer& container) {
    _popupSystem = container.Resolve<PopupSystem>();
}

void WaitForPopupShown::OnEnter() {
    StartRoutine(Wait());
}

Routine WaitForPopupShown::Wait() {
    Ref<Popup> popup = _popupSystem->GetPopup(_asset);
    if (!popup) {
        // Stores the popup it finds in the local for the second wait. The reference stays valid
        // because a coroutine's locals live on while it is suspended.
        co_await WaitUntil([this, &popup] {
            popup = _popupSystem->GetPopup(_asset);
            // Without the cast the lambda would return the Ref itself instead of a bool.
            return static_cast<bool>(popup);
        });
    }
    // A popup can be loaded before it is shown, hence a second wait.
    co_await WaitUntil([&popup] { return popup && popup->IsShown(); });
    Finish();
}

}
