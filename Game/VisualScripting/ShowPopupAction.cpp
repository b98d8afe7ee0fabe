/*
 * Registers the popup trigger and exposes its Action under that name for scenes to bind.
 */
#include "Game/VisualScripting/ShowPopupAction.h"

namespace Kestrane::Game::Runtime::inline VisualScripting {

KESTRANE_TYPE(ShowPopupAction);

void ShowPopupAction::Describe(Type<ShowPopupAction>& type) {
    type.Is<BaseShowPopupTrigger>().Method("Action", &ShowPopupAction::Action);
}

}
