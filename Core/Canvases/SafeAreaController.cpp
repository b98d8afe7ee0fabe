/*
 * Checks the safe area before each layout while enabled, and moves the anchors only when it
 * differs from the last one applied.
 */
#include "Core/Canvases/SafeAreaController.h"

namespace Kestrane::Core::Runtime::inline Canvases {

KESTRANE_TYPE(SafeAreaController, BaseBehaviour, IInjectable);

void SafeAreaController::InjectDependencies(DependencyContainer& container) {
    _screen = container.Resolve<ScreenController>();
}

void SafeAreaController::OnEnable() {
    Application::On(FramePhase::BeforeLayout) += {this, &SafeAreaController::FitSafeArea};
}

void SafeAreaController::OnDisable() {
    // Must name the same object and method as OnEnable to undo its subscription.
    Application::On(FramePhase::BeforeLayout) -= {this, &SafeAreaController::FitSafeArea};
}

void SafeAreaController::FitSafeArea() {
    if (_screen && _screen->SafeArea() != _safeArea) {
        _safeArea = _screen->SafeArea();
        const Vector2 size(_screen->Width(), _screen->Height());
        // Anchors are fractions of the parent: on a 1000 by 2000 screen, a top edge at 1900
        // becomes 0.95.
        GetComponent<RectTransform>()->SetAnchors(_safeArea.Min() / size, _safeArea.Max() / size);
    }
}

}
