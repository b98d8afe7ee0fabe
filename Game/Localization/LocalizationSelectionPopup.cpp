/*
 * Turns the popup's listed close buttons on and off as a group, so that LocalizationChangeAction
 * can hold the popup open from the press until the new language has arrived. Both public methods
 * go through SetCloseButtonsEnabled.
 */
#include "Game/Localization/LocalizationSelectionPopup.h"

#include "Core/Popups/ClosePopupTriggers.h"

namespace Kestrane::Game::Runtime::inline Localization {

KESTRANE_TYPE(LocalizationSelectionPopup);

void LocalizationSelectionPopup::Describe(Type<LocalizationSelectionPopup>& type) {
    type.Is<Popup>()
        .Field("_closeButtons", &LocalizationSelectionPopup::_closeButtons)
        .Method("LockCloseButtons", &LocalizationSelectionPopup::LockCloseButtons)
        .Method("UnlockCloseButtons", &LocalizationSelectionPopup::UnlockCloseButtons);
}

void LocalizationSelectionPopup::LockCloseButtons() {
    SetCloseButtonsEnabled(false);
}

void LocalizationSelectionPopup::UnlockCloseButtons() {
    SetCloseButtonsEnabled(true);
}

void LocalizationSelectionPopup::SetCloseButtonsEnabled(bool isEnabled) {
    for (const Ref<ClosePopupWithButtonPressed>& button : _closeButtons) {
        // Empty entries in the serialized list are skipped.
        if (button) {
            button->SetEnabled(isEnabled);
        }
    }
}

}
