/*
 * Sets a progress slider and switches a group of objects on or off together.
 */
#include "Match3/Hud/RoomNewUI.h"

#include "Engine/Interface/Slider.h"

namespace Kestrane::Match3::Runtime::inline Hud {

KESTRANE_TYPE(RoomNewUI);

void RoomNewUI::Describe(Type<RoomNewUI>& type) {
    type.Is<BaseBehaviour>().Field("slider", &RoomNewUI::slider).Field("objToHide", &RoomNewUI::objToHide);
}

void RoomNewUI::SetSliderCoef(float share) {
    // A share outside 0 to 1 is clamped: 1.2 becomes 1 and -0.1 becomes 0.
    slider->SetValue(Math::Clamp01(share));
}

void RoomNewUI::SetObjectsActive(bool active) const {
    for (const Ref<GameObject>& object : objToHide) {
        object->SetActive(active);
    }
}

}
