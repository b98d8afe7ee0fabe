/*
 * Derives a zoom from the short and long sides of screen and reference, lets the base class apply
 * it, and raises an event only if the camera's size really changed.
 */
#include "Core/Cameras/AdaptiveCameraController.h"

namespace Kestrane::Core::Runtime::inline Cameras {

KESTRANE_TYPE(AdaptiveCameraController);

void AdaptiveCameraController::Describe(Type<AdaptiveCameraController>& type) {
    type.Is<BaseCameraController>()
        .Field("_referenceWidth", &AdaptiveCameraController::_referenceWidth)
        .Field("_referenceHeight", &AdaptiveCameraController::_referenceHeight);
}

void AdaptiveCameraController::OnScreenSizeChanged() {
    // Sorting the sides makes the zoom the same for either orientation.
    const auto shortAndLong = [](int a, int b) { return Vector2(std::min(a, b), std::max(a, b)); };
    const Vector2 screen = shortAndLong(GetScreen().Width(), GetScreen().Height());
    const Vector2 reference = shortAndLong(_referenceWidth, _referenceHeight);
    const float screenAspect = screen.y / screen.x;
    const float referenceAspect = reference.y / reference.x;

    float zoom = screen.x / reference.x;
    // A screen squatter than the reference shows more than its width, so that its height still fits.
    if (const float excess = referenceAspect / screenAspect; excess > 1) {
        // For a 1640 by 1640 screen and the default reference, the zoom of 1 is divided by 1.439 +
        // 1.439 - 1 = 1.878, giving about 0.53.
        zoom /= excess + referenceAspect - screenAspect;
    }
    if (ApplyZoom(zoom)) {
        OrthographicSizeChanged.Raise();
    }
}

}
