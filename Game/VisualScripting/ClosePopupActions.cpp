/*
 * Offers two operations that scenes can bind, one closing a single injected popup and one closing
 * them all. Both just pass the request to the popup system, so injection has to come before the
 * first call.
 */
#include "Game/VisualScripting/ClosePopupActions.h"

#include "Core/Popups/PopupSystem.h"

namespace Kestrane::Game::Runtime::inline VisualScripting {

KESTRANE_TYPE(CloseInjectedPopupAction);
KESTRANE_TYPE(ClosePopupsAction);

void CloseInjectedPopupAction::Describe(Type<CloseInjectedPopupAction>& type) {
    type.Is<BaseBehaviour, IInjectable>().Method("ClosePopup", &CloseInjectedPopupAction::ClosePopup);
}

void CloseInjectedPopupAction::InjectDependencies(DependencyContainer& container) {
    // The container decides which popup this is, so it must be one in which the right Popup is
    // registered.
    _popup = container.Resolve<Popup>();
    _popupSystem = container.Resolve<PopupSystem>();
}

void CloseInjectedPopupAction::ClosePopup() {
    _popupSystem->Hide(_popup);
}

void ClosePopupsAction::Describe(Type<ClosePopupsAction>& type) {
    type.Is<BaseBehaviour, IInjectable>().Method("ClosePopups", &ClosePopupsAction::ClosePopups);
}

void ClosePopupsAction::InjectDependencies(DependencyContainer& container) {
    _popupSystem = container.Resolve<PopupSystem>();
}

void ClosePopupsAction::ClosePopups() {
    _popupSystem->HideAll();
}

}
