/*
 * Registers the button's type, with its click list as a field.
 */
#include "Engine/Interface/Button.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(Button);

void Button::Describe(Type<Button>& type) {
    type.Is<Selectable>().Field("_onClick", &Button::Clicked);
}

}
