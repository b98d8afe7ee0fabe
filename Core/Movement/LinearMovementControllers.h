#pragma once

#include "Core/Movement/MovementController.h"

namespace Kestrane::Core::Runtime::inline Movement {

class LinearMovementController : public MovementController {
public:
    static void Describe(Type<LinearMovementController>& type);

protected:
    Tween StartMovement(Vector3 end, float time) override;
};

/// Flies as far as it should, in a blurred direction.
class InaccurateMovementController final : public LinearMovementController {
public:
    static void Describe(Type<InaccurateMovementController>& type);

    void Move(Vector3 end, Ref<MovementSequence> sequence) override;

private:
    Vector3 _dispersion;
};

/// Scatters its object to a random point nearby, for the next mover to take it from there.
class ExplosionMovementController final : public LinearMovementController {
public:
    static void Describe(Type<ExplosionMovementController>& type);

    void Move(Vector3 end, Ref<MovementSequence> sequence) override;

private:
    float _radius = 10;
};

}
