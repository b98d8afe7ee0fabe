/*
 * Does direction arithmetic on a ring of eight entries, where a turn is a step of the index modulo
 * eight. Offsets share the ring's order, so one index serves both tables. None lies outside the
 * ring and is handled before the index is looked up.
 */
#include "Match3/Directions/Direction.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace Kestrane::Match3::Runtime::inline Directions {

namespace {

/// Clockwise.
constexpr std::array Ring{Direction::Up,   Direction::UpRight,  Direction::Right, Direction::DownRight,
                          Direction::Down, Direction::DownLeft, Direction::Left,  Direction::UpLeft};
// Must keep the order of Ring; up is positive y.
constexpr std::array<std::array<int, 2>, Ring.size()> RingOffsets{
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

std::size_t RingIndex(Direction direction) {
    const auto* found = std::ranges::find(Ring, direction);
    if (found == Ring.end()) {
        throw ArgumentError("Unknown direction value");
    }
    return found - Ring.begin();
}

// For example, Right is at 2, and 6 eighths give 8 % 8 = 0, which is Up.
Direction TurnClockwise(Direction direction, std::size_t eighths) {
    return direction == Direction::None ? direction : Ring[(RingIndex(direction) + eighths) % Ring.size()];
}

// Ends only when the turn leads back to the start. None turns into itself, so it gives a list of
// one.
std::vector<Direction> FullCircle(Direction start, Direction (*turn)(Direction)) {
    std::vector<Direction> directions{start};
    for (Direction next = turn(start); next != start; next = turn(next)) {
        directions.push_back(next);
    }
    return directions;
}

/// Worked out in double precision, so that an exact diagonal rounds to exactly 45.
float DegreesBetween(Vector2 a, Vector2 b) {
    const double lengths = std::sqrt(static_cast<double>(glm::dot(a, a)) * glm::dot(b, b));
    // A vector of no length has no angle, and dividing by it must be avoided; the result is 0.
    if (lengths < 1e-15) {
        return 0;
    }
    // Rounding can push the cosine just past 1, where acos would give NaN, hence the clamp.
    return static_cast<float>(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0, 1.0)) * 180 / std::numbers::pi);
}

}

Vector2Int DirectionExtensions::GetOffset(Direction direction) {
    if (direction == Direction::None) {
        return {0, 0};
    }
    const auto [x, y] = RingOffsets[RingIndex(direction)];
    return {x, y};
}

Direction DirectionExtensions::Rotate45CW(Direction direction) {
    return TurnClockwise(direction, 1);
}

Direction DirectionExtensions::Rotate45CCW(Direction direction) {
    // Seven eighths clockwise equal one counterclockwise: Up goes from 0 to 7, UpLeft.
    return TurnClockwise(direction, 7);
}

Direction DirectionExtensions::Rotate90CW(Direction direction) {
    return TurnClockwise(direction, 2);
}

Direction DirectionExtensions::Rotate90CCW(Direction direction) {
    return TurnClockwise(direction, 6);
}

Direction DirectionExtensions::GetMirrored(Direction direction) {
    return TurnClockwise(direction, 4);
}

Direction DirectionExtensions::GetDirection(Vector2Int offset) {
    // Only the eight unit steps match, so {0, 0} and {2, 0} both throw.
    for (const Direction direction : Ring) {
        if (GetOffset(direction) == offset) {
            return direction;
        }
    }
    throw ArgumentError(
        fmt::format("Specified vector can't be converted into direction: ({}, {})", offset.x, offset.y));
}

Direction DirectionExtensions::CalculateNearestAxis(Vector2 direction, float detectionAngle) {
    // The first axis within the angle wins, not the closest: at 45 degrees, (1, 1) gives Up. A
    // smaller angle leaves gaps around the diagonals that give None.
    for (const Direction axis : {Direction::Up, Direction::Right, Direction::Down, Direction::Left}) {
        if (DegreesBetween(direction, GetOffset(axis)) <= detectionAngle) {
            return axis;
        }
    }
    return Direction::None;
}

// The start comes first: Up gives Up, Right, Down, Left, while a diagonal start visits the four
// diagonals.
std::vector<Direction> DirectionExtensions::GetRotate90CWEnumerable(Direction direction) {
    return FullCircle(direction, &Rotate90CW);
}

std::vector<Direction> DirectionExtensions::GetRotate90CCWEnumerable(Direction direction) {
    return FullCircle(direction, &Rotate90CCW);
}

}
