/*
 * Supplies a path movement with two control points, one derived from the start and one from the
 * end. Both are shifted only vertically, then fitted to the movement area, which has the last word
 * on where they lie.
 */
#include "Core/Movement/FountainMovementController.h"

#include "Core/Canvases/ScreenController.h"
#include "Engine/Rendering/Camera.h"

namespace Kestrane::Core::Runtime::inline Movement {

KESTRANE_TYPE(FountainMovementController);

void FountainMovementController::Describe(Type<FountainMovementController>& type) {
    using Self = FountainMovementController;
    type.Is<PathMovementController, IInjectable>()
        .Field("_sourceControlPointAmplitude", &Self::_sourceControlPointAmplitude)
        .Field("_targetControlPointAmplitude", &Self::_targetControlPointAmplitude)
        .Field("_targetControlPointRoundingAngle", &Self::_targetControlPointRoundingAngle);
}

PathMovementController::ControlPoints FountainMovementController::CalculatePath(Vector3 start, Vector3 end) const {
    const Vector3 nearStart = start + Vector3(0, _targetControlPointAmplitude, 0);
    // An end above the start gets no lift: from a start at y 1 to an end at y 3, 0 is added. Equal
    // heights do get it.
    Vector3 nearEnd = end + Vector3(0, start.y >= end.y ? _sourceControlPointAmplitude : 0, 0);
    // Caps this control point at the world height of the screen's top edge, before the area is
    // applied.
    nearEnd.y = std::min(nearEnd.y, Camera::Main()->ScreenToWorldPoint({0, Required(_screen).Height(), 0}).y);
    return {_movementArea->FitToMovementArea(nearStart), _movementArea->FitToMovementArea(nearEnd)};
}

void FountainMovementController::InjectDependencies(DependencyContainer& container) {
    // `CalculatePath` uses the area and the screen, so injection must precede the first path.
    _movementArea = container.Resolve<MovementArea>();
    _screen = container.Resolve<ScreenController>();
}

}
