/*
 * Compares the animated root with its isometry object in each LateUpdate, passes a small offset on
 * to that object, and moves the compensator back by the same offset whether it was passed on or
 * not.
 */
#include "Core/Behaviours/RootMotionController.h"

#include "Engine/Strings/Format.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

KESTRANE_TYPE(RootMotionController);

void RootMotionController::Describe(Type<RootMotionController>& type) {
    type.Is<BaseBehaviour>()
        .Field("_isometryObject", &RootMotionController::_isometryObject)
        .Field("_compensator", &RootMotionController::_compensator)
        .Field("_maxAllowedDelta", &RootMotionController::_maxAllowedDelta)
        .Field("_logRouteOffset", &RootMotionController::_logRouteOffset);
}

void RootMotionController::LateUpdate() {
    if (!_compensator || !_isometryObject) {
        return;
    }
    const Vector3 position = GetTransform()->Position();
    // Measured before anything moves, so that the hand-over and the cancelling use the same
    // offset.
    const Vector3 delta = position - _isometryObject->Position();
    const float squaredLength = glm::dot(delta, delta);
    // With a limit of 0.01, a step of 0.05 (squared 0.0025) is handed over, while one of 0.2
    // (squared 0.04) is not.
    if (squaredLength < _maxAllowedDelta) {
        _isometryObject->SetPosition(position);
    } else if (_logRouteOffset) {
        Log::Info(Format("Route offset delta = {0:F4}, sqr magnitude = {1}!", delta, squaredLength));
    }
    _compensator->SetPosition(_compensator->Position() - delta);
}

}
