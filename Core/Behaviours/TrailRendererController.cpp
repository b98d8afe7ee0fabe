/*
 * Starts a single countdown when the object loses its parent, and disposes the object at its end
 * through the base class.
 */
#include "Core/Behaviours/TrailRendererController.h"

#include "Engine/Rendering/LineRenderer.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

KESTRANE_TYPE(TrailRendererController, SelfDisposingBehaviour);

void TrailRendererController::InjectDependencies(DependencyContainer& container) {
    // Fetches the instantiator, without which DisposeOwnObject would fall back to plain
    // destruction.
    SelfDisposingBehaviour::InjectDependencies(container);
    _trailRenderer = GetComponent<TrailRenderer>();
}

void TrailRendererController::OnTransformParentChanged() {
    // A countdown already under way is not started twice.
    if (IsActiveAndEnabled() && !GetTransform()->Parent() && !_finishing) {
        _finishing = StartRoutine(Finish());
    }
}

Routine TrailRendererController::Finish() {
    co_await WaitForSeconds(_trailRenderer ? _trailRenderer->Time() : 0);
    _finishing = {};
    DisposeOwnObject();
}

}
