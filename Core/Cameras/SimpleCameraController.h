#pragma once

#include "Core/Cameras/BaseCameraController.h"

namespace Kestrane::Core::Runtime::inline Cameras {

/// Fits the short side of the reference resolution to the short side of the screen.
class SimpleCameraController final : public BaseCameraController {
private:
    void OnScreenSizeChanged() override { ApplyZoom(GetScreen().GetZoom(GetScreen().Width(), GetScreen().Height())); }
};

}
