/*
 * Polls the screen size in Update and calls the subclass's OnScreenSizeChanged when it differs
 * from the last one handled; the subclass then computes a zoom and passes it to ApplyZoom.
 */
#include "Core/Cameras/BaseCameraController.h"

#include "Engine/Rendering/Camera.h"

namespace Kestrane::Core::Runtime::inline Cameras {

void BaseCameraController::Describe(Type<BaseCameraController>& type) {
    type.Is<BaseBehaviour, IInjectable>();
}

void BaseCameraController::InjectDependencies(DependencyContainer& container) {
    _screenInjected = container.Resolve<ScreenController>();
}

void BaseCameraController::Update() {
    if (_screenInjected && Vector2Int(_screenInjected->Width(), _screenInjected->Height()) != _prevSize) {
        UpdateCameraSize();
    }
}

void BaseCameraController::UpdateCameraSize() {
    // An empty size is not recorded, so Update tries again until there is a real one to divide by.
    if (_screenInjected && _screenInjected->Width() > 0 && _screenInjected->Height() > 0) {
        _prevSize = {_screenInjected->Width(), _screenInjected->Height()};
        OnScreenSizeChanged();
    }
}

bool BaseCameraController::ApplyZoom(float zoom) const {
    const Ref<Camera> camera = GetComponent<Camera>();
    // The size is half the visible height in units: 2000 pixels, 100 per unit and a zoom of 2 give
    // 2000 / 400 = 5.
    const float size = static_cast<float>(GetScreen().Height()) / (2 * GetScreen().ReferencePPU() * zoom);
    if (!camera || camera->OrthographicSize() == size) {
        return false;
    }
    camera->SetOrthographicSize(size);
    return true;
}

}
