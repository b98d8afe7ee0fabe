#pragma once

#include "Core/Core.h"
#include "Core/Movement/MovementArea.h"
#include "Core/Movement/PathMovementControllers.h"

namespace Kestrane::Core::Runtime::inline Canvases {
class ScreenController;
}

namespace Kestrane::Core::Runtime::inline Movement {

/// Rises from its source and drops onto its target, bending neither above the screen nor out of the movement area.
class FountainMovementController final : public PathMovementController, public virtual IInjectable {
public:
    static void Describe(Type<FountainMovementController>& type);

    ControlPoints CalculatePath(Vector3 start, Vector3 end) const override;
    void InjectDependencies(DependencyContainer& container) override;

private:
    /// How high above the END it bends.
    float _sourceControlPointAmplitude = 15;
    /// How high above the START it bends.
    float _targetControlPointAmplitude = 5;
    /// Has no effect: the flight always sets off straight up.
    float _targetControlPointRoundingAngle = 0;

    Ref<MovementArea> _movementArea;
    std::shared_ptr<ScreenController> _screen;
};

}
