#pragma once

#include "Engine/Math/Vectors.h"

#include <span>
#include <vector>

namespace Kestrane::Engine {

/// A chain of cubic curves, walked at an even pace.
class BezierPath {
public:
    /// Four points for each curve: its start, the control point of its END, that of its START, and its end.
    /// Throws `ArgumentError` for any other count.
    explicit BezierPath(std::span<const Vector3> points);

    float Length() const { return _distances.back(); }
    /// The point at that share of the length. Beyond the ends the path goes straight on.
    Vector3 PointAt(float ratio) const;
    /// Not of unit length.
    Vector3 DirectionAt(float ratio) const;

private:
    /// `position` runs from 0 to the number of curves.
    Vector3 Evaluate(float position) const;

    std::vector<Vector3> _points;
    /// The length so far, at evenly spaced positions.
    std::vector<float> _distances;
};

}
