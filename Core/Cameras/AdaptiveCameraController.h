#pragma once

#include "Core/Cameras/BaseCameraController.h"

namespace Kestrane::Core::Runtime::inline Cameras {

/// Keeps the whole of a portrait reference area in view, on a screen of any shape.
class AdaptiveCameraController final : public BaseCameraController {
public:
    static void Describe(Type<AdaptiveCameraController>& type);

    Event<> OrthographicSizeChanged;

private:
    void OnEnable() override { UpdateCameraSize(); }
    void OnScreenSizeChanged() override;

    int _referenceWidth = 1640;
    int _referenceHeight = 2360;
};

}
