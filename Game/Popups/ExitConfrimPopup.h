#pragma once

#include "Core/Popups/Popup.h"

namespace Kestrane::Game::Runtime::inline Popups {

/// Asks whether to leave the game.
class ExitConfrimPopup final : public Popup {
public:
    static void Describe(Type<ExitConfrimPopup>& type);

    /// Quits the application.
    void OnExitButtonPressed();
};

}
