/*
 * Turns a start and an end into a cubic curve and starts a tween along it. The shared base reads
 * the current position, asks the subclass for two control points and builds the path; the
 * subclasses differ just in how they place those points, by authored offsets, by a random sideways
 * bend, or by a mix of a fixed offset and that bend.
 */
#include "Core/Movement/PathMovementControllers.h"

#include "Engine/Randomness/Random.h"

namespace Kestrane::Core::Runtime::inline Movement {

void PathMovementController::Describe(Type<PathMovementController>& type) {
    type.Is<MovementController>();
}

Tween PathMovementController::StartMovement(Vector3 end, float time) {
    const Vector3 start = GetTransform()->Position();
    const ControlPoints controls = CalculatePath(start, end);
    const Tween tween =
        Tweens::MoveAlong(this, BezierPath(std::array{start, controls.nearEnd, controls.nearStart, end}), time);
    // The path alone moves the object; turning it along the way is added on request.
    return IsOrientedByPath() ? tween.OrientToPath() : tween;
}

void BezierMovementController::FlipToggles::Describe(Type<FlipToggles>& type) {
    type.Field("X", &FlipToggles::x).Field("Y", &FlipToggles::y).Field("Z", &FlipToggles::z);
}

// Negates a component when its toggle is on and the other end lies further along that axis. With x
// on and an offset of (2, 1, 0), a flight from x = 0 to x = 5 gives (-2, 1, 0), while one from 8
// to 5 keeps the 2. Equal coordinates keep the sign.
Vector3 BezierMovementController::FlipToggles::Apply(Vector3 offset, Vector3 from, Vector3 to) const {
    return offset * Vector3(x && from.x < to.x ? -1 : 1, y && from.y < to.y ? -1 : 1, z && from.z < to.z ? -1 : 1);
}

KESTRANE_TYPE(BezierMovementController);

void BezierMovementController::Describe(Type<BezierMovementController>& type) {
    type.Is<PathMovementController>()
        .Field("_startControlPointOffset", &BezierMovementController::_startControlPointOffset)
        .Field("_endControlPointOffset", &BezierMovementController::_endControlPointOffset)
        .Field("_autoFlipStartOffset", &BezierMovementController::_autoFlipStartOffset)
        .Field("_autoFlipEndOffset", &BezierMovementController::_autoFlipEndOffset);
}

PathMovementController::ControlPoints BezierMovementController::CalculatePath(Vector3 start, Vector3 end) const {
    return {start + _autoFlipStartOffset.Apply(_startControlPointOffset, start, end),
            end + _autoFlipEndOffset.Apply(_endControlPointOffset, end, start)};
}

KESTRANE_TYPE(RandomParabolicMovementController);

void RandomParabolicMovementController::Describe(Type<RandomParabolicMovementController>& type) {
    type.Is<PathMovementController>()
        .Field("_amplitudeMin", &RandomParabolicMovementController::_amplitudeMin)
        .Field("_amplitudeMax", &RandomParabolicMovementController::_amplitudeMax);
}

PathMovementController::ControlPoints RandomParabolicMovementController::CalculatePath(Vector3 start,
                                                                                       Vector3 end) const {
    const Vector3 along = Math::Normalized(end - start);
    // The midpoint, pushed along the direction turned a quarter to the left in the XY plane. From
    // (0, 0, 0) to (10, 0, 0) with an amplitude of 1 this gives (5, 1, 0); as both control points
    // share it, the curve peaks at 0.75 of the amplitude. A flight purely along z gets no bend.
    const Vector3 bend =
        (start + end) / 2.0F + Vector3(-along.y, along.x, 0) * Random::Range(_amplitudeMin, _amplitudeMax);
    return {bend, bend};
}

KESTRANE_TYPE(FixedIntermediatePointMovementController);

void FixedIntermediatePointMovementController::Describe(Type<FixedIntermediatePointMovementController>& type) {
    type.Is<RandomParabolicMovementController>().Field(
        "_intermediatePointOffset", &FixedIntermediatePointMovementController::_intermediatePointOffset);
}

PathMovementController::ControlPoints FixedIntermediatePointMovementController::CalculatePath(Vector3 start,
                                                                                              Vector3 end) const {
    // The qualified call avoids coming back into this override. It draws a new random bend, which
    // now shapes just the approach to the end.
    return {start + _intermediatePointOffset, RandomParabolicMovementController::CalculatePath(start, end).nearEnd};
}

}
