/*
 * Hides popups in answer to a button click or to the application regaining focus. The behaviours
 * get the popup system by injection and hook a handler to a button in Awake; the hide itself goes
 * through the popup system. Two of them act on the popup resolved from their container, while the
 * third looks one up by scene reference when clicked.
 */
#include "Core/Popups/ClosePopupTriggers.h"

#include "Engine/Interface/Button.h"

namespace Kestrane::Core::Runtime::inline Popups {

KESTRANE_TYPE(ClosePopupWithButtonPressed);

void ClosePopupWithButtonPressed::Describe(Type<ClosePopupWithButtonPressed>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("_closeButton", &ClosePopupWithButtonPressed::_closeButton);
}

void ClosePopupWithButtonPressed::InjectDependencies(DependencyContainer& container) {
    _popupSystem = container.Resolve<PopupSystem>();
    _popup = container.Resolve<Popup>();
}

void ClosePopupWithButtonPressed::Awake() {
    if (_closeButton) {
        _closeButton->Clicked += {this, &ClosePopupWithButtonPressed::OnClick};
    }
}

void ClosePopupWithButtonPressed::OnClick() {
    // Disabling this behaviour does not remove the click handler, so the enabled state is asked
    // here. A click during the show or hide animation is dropped, not kept for later.
    if (IsEnabled() && _popup->IsShown()) {
        _popupSystem->Hide(_popup);
    }
}

KESTRANE_TYPE(CloseOpenedPopupWithButtonPressed);

void CloseOpenedPopupWithButtonPressed::Describe(Type<CloseOpenedPopupWithButtonPressed>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_closeButton", &CloseOpenedPopupWithButtonPressed::_closeButton)
        .Field("_popupRef", &CloseOpenedPopupWithButtonPressed::_popupRef);
}

void CloseOpenedPopupWithButtonPressed::InjectDependencies(DependencyContainer& container) {
    _popupSystem = container.Resolve<PopupSystem>();
}

void CloseOpenedPopupWithButtonPressed::Awake() {
    if (_closeButton) {
        _closeButton->Clicked += {this, &CloseOpenedPopupWithButtonPressed::OnClick};
    }
}

void CloseOpenedPopupWithButtonPressed::OnClick() {
    // Looked up on each click, because a popup is registered only from the end of its load until
    // its show ends. Outside that time the result is null and the click does nothing.
    if (const Ref<Popup> popup = _popupSystem->GetPopup(_popupRef); popup && popup->IsShown()) {
        _popupSystem->Hide(popup);
    }
}

KESTRANE_TYPE(ClosePopupOnFocus, BaseBehaviour, IInjectable);

void ClosePopupOnFocus::InjectDependencies(DependencyContainer& container) {
    _popupSystem = container.Resolve<PopupSystem>();
    _popup = container.Resolve<Popup>();
}

void ClosePopupOnFocus::Awake() {
    if (const Ref<Button> button = GetComponent<Button>()) {
        button->Clicked += {this, &ClosePopupOnFocus::AllowClosing};
    }
}

void ClosePopupOnFocus::OnDestroy() {
    // Awake keeps no reference to the button, so it is looked up again to take the handler off.
    if (const Ref<Button> button = GetComponent<Button>()) {
        button->Clicked -= {this, &ClosePopupOnFocus::AllowClosing};
    }
}

void ClosePopupOnFocus::OnApplicationFocus(bool hasFocus) {
    // Regaining focus before the button has been clicked leaves the popup open.
    if (hasFocus && _allowClosing) {
        _popupSystem->Hide(_popup);
    }
}

}
