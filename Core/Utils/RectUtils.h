#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Engine {
class Camera;
class Canvas;
}

namespace Kestrane::Core::Runtime::inline Utils {

/// Geometry of upright rectangles and boxes, in the world and on the screen.
class RectUtils {
public:
    /// The zero rectangle when there are no points.
    static Rect CreateBoundingRect(std::span<const Vector2> points);
    /// Widened to take in the other.
    static Rect GetEncapsulated(const Rect& thisRect, Vector2 point);
    static Rect GetEncapsulated(const Rect& thisRect, const Rect& other);
    /// Shrunk and moved to fit inside the other.
    static Rect GetIncapsulated(const Rect& thisRect, const Rect& rect);
    static Bounds GetIncapsulated(const Bounds& thisBounds, const Bounds& bounds);

    /// Counter-clockwise from the minimum corner.
    static std::array<Vector2, 4> GetCorners(const Rect& rect);
    /// The maximum edges are outside, so a rectangle does not contain itself.
    static bool Contains(const Rect& rect, const Rect& other);
    /// After rounding to `accuracy` decimal places.
    static bool Overlaps(const Rect& rect, const Rect& other, int accuracy);
    /// Whether two facing edges are within `accuracy` of each other's line.
    static bool IsSnappedTo(const Rect& rect, const Rect& other, float accuracy);

    static Vector2 TopLeft(const Rect& rect) { return rect.Min(); }
    static Rect Translate(const Rect& rect, Vector2 translation);
    static Rect WithCenter(const Rect& rect, Vector2 center) { return Translate(rect, center - rect.Center()); }
    /// About the centre unless there is a pivot.
    static Rect ScaleSizeBy(const Rect& rect, float scale, std::optional<Vector2> pivotPoint = {});
    static Rect ScaleSizeBy(const Rect& rect, Vector2 scale, std::optional<Vector2> pivotPoint = {});
    static Rect ToRect(const Bounds& bounds) { return Rect::FromCorners(bounds.Min(), bounds.Max()); }
    static Bounds ToBounds(const Rect& rect) { return {{rect.Center(), 0}, {rect.Size(), 0}}; }

    /// A point on the ray from the centre, near the rectangle's edge.
    static Vector2 ClosestPointInDirection(const Rect& rect, Vector2 direction);
    /// How far one must move that way to clear the other; 0 if they are apart.
    static float GetDisplacementDistance(const Rect& rect, const Rect& other, Vector2 direction);

    static Rect GetWorldViewportRect(const Camera& camera, float cameraToRectDistance);
    static void TransformWorldToScreen(std::span<Vector2> worldPoints, const Camera& camera);
    static void TransformScreenToWorld(std::span<Vector2> screenPoints, const Camera& camera);
    static Rect WorldToScreen(const Rect& worldBounds, const Camera& camera);
    static Rect ScreenToWorld(const Rect& screenBounds, const Camera& camera);
    static Rect GetScreenBoundingRect(const RectTransform& transform, const Canvas& rootCanvas);
};

}
