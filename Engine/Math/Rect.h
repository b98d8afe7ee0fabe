#pragma once

#include "Engine/Math/Vectors.h"

namespace Kestrane::Engine {

/// An upright rectangle from its lower left corner. It holds its left and bottom edges but not the other two.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool Overlaps(const Rect& other) const {
        return other.x + other.width > x && other.x < x + width && other.y + other.height > y && other.y < y + height;
    }

    bool operator==(const Rect&) const = default;
};

/// The whole positions from x to x + width - 1 and from y to y + height - 1.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    Vector2Int Min() const { return {x, y}; }
    Vector2Int Max() const { return {x + width, y + height}; }
    Vector2Int Size() const { return {width, height}; }
    bool Contains(Vector2Int point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    bool operator==(const RectInt&) const = default;
};

/// An upright box around a centre.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) / 2.0F, max - min}; }

    Vector3 Extents() const { return size / 2.0F; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }
    Vector3 ClosestPoint(Vector3 point) const { return glm::clamp(point, Min(), Max()); }
    bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
    void Encapsulate(Vector3 point) { *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point)); }

    bool operator==(const Bounds&) const = default;
};

}
