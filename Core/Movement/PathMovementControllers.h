#pragma once

#include "Core/Movement/MovementController.h"

namespace Kestrane::Core::Runtime::inline Movement {

/// Flies along one cubic curve.
class PathMovementController : public MovementController {
public:
    struct ControlPoints {
        Vector3 nearStart;
        Vector3 nearEnd;
    };

    static void Describe(Type<PathMovementController>& type);

    virtual ControlPoints CalculatePath(Vector3 start, Vector3 end) const = 0;

protected:
    Tween StartMovement(Vector3 end, float time) override;
};

/// Its control points are authored offsets from the two ends.
class BezierMovementController final : public PathMovementController {
public:
    /// The axes on which an offset is turned to point away from the other end.
    struct FlipToggles {
        static void Describe(Type<FlipToggles>& type);

        Vector3 Apply(Vector3 offset, Vector3 from, Vector3 to) const;

        bool x = false;
        bool y = false;
        bool z = false;
    };

    static void Describe(Type<BezierMovementController>& type);

    ControlPoints CalculatePath(Vector3 start, Vector3 end) const override;

private:
    Vector3 _startControlPointOffset;
    Vector3 _endControlPointOffset;
    FlipToggles _autoFlipStartOffset;
    FlipToggles _autoFlipEndOffset;
};

/// Bulges sideways by a random amount; to the left of the flight for a positive one.
class RandomParabolicMovementController : public PathMovementController {
public:
    static void Describe(Type<RandomParabolicMovementController>& type);

    ControlPoints CalculatePath(Vector3 start, Vector3 end) const override;

private:
    float _amplitudeMin = -1;
    float _amplitudeMax = 1;
};

/// A random parabola that always sets off in the same direction.
class FixedIntermediatePointMovementController final : public RandomParabolicMovementController {
public:
    static void Describe(Type<FixedIntermediatePointMovementController>& type);

    Vector3 IntermediatePointOffset() const { return _intermediatePointOffset; }
    void SetIntermediatePointOffset(Vector3 offset) { _intermediatePointOffset = offset; }

    ControlPoints CalculatePath(Vector3 start, Vector3 end) const override;

private:
    Vector3 _intermediatePointOffset;
};

}
