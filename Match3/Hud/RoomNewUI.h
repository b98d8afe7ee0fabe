#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class Slider;
}

namespace Kestrane::Match3::Runtime::inline Hud {

/// The bar that shows how much of the room has been repaired.
class RoomNewUI final : public BaseBehaviour {
public:
    static void Describe(Type<RoomNewUI>& type);

    void SetSliderCoef(float share);
    void ShowRoomUI() const { SetObjectsActive(true); }
    void HideRoomUI() const { SetObjectsActive(false); }

    Ref<Slider> slider;
    std::vector<Ref<GameObject>> objToHide;

private:
    void SetObjectsActive(bool active) const;
};

}
