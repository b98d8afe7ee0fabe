#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Match3::Runtime::inline Directions {

/// The way from a cell to a neighbour; y points up. Layouts store the numbers.
enum class Direction { None, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

/// Offsets and turns. `None` stays `None`; a number that is no direction throws `ArgumentError`.
class DirectionExtensions {
public:
    static Vector2Int GetOffset(Direction direction);
    static Direction Rotate45CW(Direction direction);
    static Direction Rotate45CCW(Direction direction);
    static Direction Rotate90CW(Direction direction);
    static Direction Rotate90CCW(Direction direction);
    static Direction GetMirrored(Direction direction);

    /// Throws for anything but the eight unit offsets.
    static Direction GetDirection(Vector2Int offset);
    /// The first of Up, Right, Down and Left within `detectionAngle` degrees of the vector, else `None`.
    static Direction CalculateNearestAxis(Vector2 direction, float detectionAngle);

    /// The direction and its successive quarter turns, each once.
    static std::vector<Direction> GetRotate90CWEnumerable(Direction direction);
    static std::vector<Direction> GetRotate90CCWEnumerable(Direction direction);
};

}
