/*
 * Pulls a point into the axis-aligned box around a rectangle's world corners.
 */
#include "Core/Movement/MovementArea.h"

namespace Kestrane::Core::Runtime::inline Movement {

KESTRANE_TYPE(MovementArea);

void MovementArea::Describe(Type<MovementArea>& type) {
    type.Is<BaseBehaviour>().Field("_area", &MovementArea::_area);
}

Vector3 MovementArea::FitToMovementArea(Vector3 point) const {
    // Starts at the origin and only grows: corners from (2, 2) to (6, 4) give (0, 0) to (6, 4).
    Bounds bounds;
    for (const Vector3& corner : _area->WorldCorners()) {
        bounds.Encapsulate(corner);
    }
    return bounds.ClosestPoint(point);
}

}
