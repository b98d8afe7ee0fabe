/*
 * Configures the canvas and its scaler from the injected screen on enabling, then lets the base
 * class sort the canvas. Without a screen only the sorting takes place.
 */
#include "Core/Canvases/CanvasController.h"

#include "Engine/Interface/CanvasScaler.h"
#include "Engine/Rendering/Camera.h"

namespace Kestrane::Core::Runtime::inline Canvases {

KESTRANE_TYPE(CanvasController);

void CanvasController::Describe(Type<CanvasController>& type) {
    type.Is<CanvasSorter, IInjectable>()
        .Field("_renderMode", &CanvasController::_renderMode)
        .Field("_forcedScalingType", &CanvasController::_forcedScalingType);
}

void CanvasController::InjectDependencies(DependencyContainer& container) {
    _screenInjected = container.Resolve<ScreenController>();
}

void CanvasController::OnEnable() {
    if (_screenInjected) {
        UpdateCanvas();
    }
    // Has to follow UpdateCanvas, since sorting depends on the render mode and camera set there
    // and may itself switch the canvas to overlay.
    CanvasSorter::OnEnable();
}

void CanvasController::UpdateCanvas() const {
    const Ref<Canvas> canvas = GetCanvas();
    canvas->SetRenderMode(_renderMode);
    canvas->SetWorldCamera(_renderMode == RenderMode::Overlay ? nullptr : Camera::Main());
    canvas->SetPlaneDistance(_screenInjected->PlaneDistance());

    // ForcePhone fails both tests, so it gives the phone layout even on a tablet.
    const bool isTablet = _forcedScalingType == ForcedScalingType::ForceTablet ||
                          (_forcedScalingType == ForcedScalingType::None && _screenInjected->IsTablet());
    const Vector2 landscape = _screenInjected->ReferenceLandscapeResolution();
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    scaler->SetMatchWidthOrHeight(0);
    // Swaps the sides: 2000 by 1000 becomes 1000 by 2000. On a tablet a scale factor of 1.2
    // narrows the width to 1000 * 0.8 = 800.
    scaler->SetReferenceResolution(
        {landscape.y * (isTablet ? 2 - _screenInjected->TabletScaleFactor() : 1), landscape.x});
}

}
