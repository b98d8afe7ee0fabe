#pragma once

#include "Core/Popups/Popup.h"

namespace Kestrane::Core::Runtime::inline Popups {
class ClosePopupWithButtonPressed;
}

namespace Kestrane::Game::Runtime::inline Localization {

/// The list of the game's languages. While a change is under way it cannot be closed.
class LocalizationSelectionPopup final : public Popup {
public:
    static void Describe(Type<LocalizationSelectionPopup>& type);

    void LockCloseButtons();
    /// Enabling a close button also asks for the popup to be hidden.
    void UnlockCloseButtons();

    /// Set by the button of the current language; cleared while a change is under way.
    bool IsChangingAllow() const { return _isChangingAllow; }
    void SetIsChangingAllow(bool isAllowed) { _isChangingAllow = isAllowed; }

private:
    void SetCloseButtonsEnabled(bool isEnabled);

    std::vector<Ref<ClosePopupWithButtonPressed>> _closeButtons;
    bool _isChangingAllow = false;
};

}
