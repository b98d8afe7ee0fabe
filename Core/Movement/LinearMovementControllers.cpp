/*
 * Moves an object in a straight line with a single tween. The two variants only choose another end
 * point and pass it to the inherited Move, which calls StartMovement in turn.
 */
#include "Core/Movement/LinearMovementControllers.h"

#include "Engine/Randomness/Random.h"

namespace Kestrane::Core::Runtime::inline Movement {

KESTRANE_TYPE(LinearMovementController);

void LinearMovementController::Describe(Type<LinearMovementController>& type) {
    type.Is<MovementController>();
}

Tween LinearMovementController::StartMovement(Vector3 end, float time) {
    // Turns the object's x axis onto the flight direction, so a flight straight up gives 90
    // degrees. Once is enough, as a straight line keeps its direction.
    if (IsOrientedByPath()) {
        GetTransform()->SetRotation(Math::FromToRotation({1, 0}, end - GetTransform()->Position()));
    }
    return Tweens::Move(this, end, time);
}

KESTRANE_TYPE(InaccurateMovementController);

void InaccurateMovementController::Describe(Type<InaccurateMovementController>& type) {
    type.Is<LinearMovementController>().Field("_dispersion", &InaccurateMovementController::_dispersion);
}

void InaccurateMovementController::Move(Vector3 end, Ref<MovementSequence> sequence) {
    const Vector3 position = GetTransform()->Position();
    Vector3 direction = Math::Normalized(end - position);
    for (int axis = 0; axis < 3; ++axis) {
        // The offset is added to a direction of length 1 and scaled by the distance afterwards:
        // 0.1 on an axis shifts the end of a 100 unit flight by up to 10.
        direction[axis] += Random::Range(-_dispersion[axis], _dispersion[axis]);
    }
    LinearMovementController::Move(position + direction * glm::distance(position, end), sequence);
}

KESTRANE_TYPE(ExplosionMovementController);

void ExplosionMovementController::Describe(Type<ExplosionMovementController>& type) {
    type.Is<LinearMovementController>().Field("_radius", &ExplosionMovementController::_radius);
}

void ExplosionMovementController::Move(Vector3 /*end*/, Ref<MovementSequence> sequence) {
    // The scatter stays in the x-y plane and keeps z.
    LinearMovementController::Move(GetTransform()->Position() + Vector3(Random::InsideUnitCircle() * _radius, 0),
                                   sequence);
}

}
