/*
 * Makes OnExitButtonPressed reachable by name through the type description; calling it ends the
 * application.
 */
#include "Game/Popups/ExitConfrimPopup.h"

namespace Kestrane::Game::Runtime::inline Popups {

KESTRANE_TYPE(ExitConfrimPopup);

void ExitConfrimPopup::Describe(Type<ExitConfrimPopup>& type) {
    type.Is<Popup>().Method("OnExitButtonPressed", &ExitConfrimPopup::OnExitButtonPressed);
}

void ExitConfrimPopup::OnExitButtonPressed() {
    Application::Quit();
}

}
