/*
 * Computes with upright rectangles through their minimum and maximum corners: growing, fitting,
 * comparing, scaling and converting them between world and screen. The conversions project all
 * four corners and take `CreateBoundingRect` around them, so the result is upright and encloses
 * every corner even if projection turns the shape. `GetDisplacementDistance` first builds the
 * region to be cleared, then measures it with `ClosestPointInDirection`. Nothing is kept between
 * calls, but the two span methods overwrite the points they are given.
 */
#include "Core/Utils/RectUtils.h"

#include "Engine/Interface/Canvas.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/RectTransform.h"

namespace Kestrane::Core::Runtime::inline Utils {

Rect RectUtils::CreateBoundingRect(std::span<const Vector2> points) {
    // Starts from the first point, because growing the zero rectangle would pull the origin into
    // the bounds.
    Rect rect = points.empty() ? Rect() : Rect::FromCorners(points.front(), points.front());
    for (const Vector2& point : points) {
        rect = GetEncapsulated(rect, point);
    }
    return rect;
}

Rect RectUtils::GetEncapsulated(const Rect& thisRect, Vector2 point) {
    return GetEncapsulated(thisRect, Rect::FromCorners(point, point));
}

Rect RectUtils::GetEncapsulated(const Rect& thisRect, const Rect& other) {
    return Rect::FromCorners(glm::min(thisRect.Min(), other.Min()), glm::max(thisRect.Max(), other.Max()));
}

Rect RectUtils::GetIncapsulated(const Rect& thisRect, const Rect& rect) {
    return ToRect(GetIncapsulated(ToBounds(thisRect), ToBounds(rect)));
}

Bounds RectUtils::GetIncapsulated(const Bounds& thisBounds, const Bounds& bounds) {
    const Vector3 size = glm::min(thisBounds.size, bounds.size);
    // The lower edge is raised to the bounds first, then the upper edge is capped. On one axis,
    // 8..12 in 0..10 keeps size 4 and gets the upper edge min(12, 10) = 10, so 6..10; -3..1
    // becomes 0..4. The size was cut to fit beforehand, so the capped result cannot stick out
    // below.
    const Vector3 max = glm::min(glm::max(thisBounds.Min(), bounds.Min()) + size, bounds.Max());
    return Bounds::FromCorners(max - size, max);
}

std::array<Vector2, 4> RectUtils::GetCorners(const Rect& rect) {
    return {rect.Min(), Vector2(rect.Max().x, rect.y), rect.Max(), Vector2(rect.x, rect.Max().y)};
}

bool RectUtils::Contains(const Rect& rect, const Rect& other) {
    return rect.Contains(other.Min()) && rect.Contains(other.Max());
}

bool RectUtils::Overlaps(const Rect& rect, const Rect& other, int accuracy) {
    const double scale = std::pow(10.0, accuracy);
    const auto isAbove = [scale](Vector2 a, Vector2 b) {
        // Both axes must be strictly above after rounding, so edges that only touch do not
        // overlap. With `accuracy` 2, edges at 1.001 and 1.004 both round to 100 and count as
        // touching.
        return std::nearbyint(a.x * scale) > std::nearbyint(b.x * scale) &&
               std::nearbyint(a.y * scale) > std::nearbyint(b.y * scale);
    };
    return isAbove(other.Max(), rect.Min()) && isAbove(rect.Max(), other.Min());
}

bool RectUtils::IsSnappedTo(const Rect& rect, const Rect& other, float accuracy) {
    // For each axis, the smaller distance between opposing edges: x spans 0..4 and 4.5..8 give
    // min(8, 0.5) = 0.5. One axis within `accuracy` is enough, however far apart the two are on
    // the other.
    const Vector2 gap = glm::min(glm::abs(rect.Min() - other.Max()), glm::abs(rect.Max() - other.Min()));
    return gap.x <= accuracy || gap.y <= accuracy;
}

Rect RectUtils::Translate(const Rect& rect, Vector2 translation) {
    return {rect.x + translation.x, rect.y + translation.y, rect.width, rect.height};
}

Rect RectUtils::ScaleSizeBy(const Rect& rect, float scale, std::optional<Vector2> pivotPoint) {
    return ScaleSizeBy(rect, Vector2(scale), pivotPoint);
}

Rect RectUtils::ScaleSizeBy(const Rect& rect, Vector2 scale, std::optional<Vector2> pivotPoint) {
    const Vector2 pivot = pivotPoint.value_or(rect.Center());
    // The pivot stays in place while the corners move from it: 0..4 scaled by 2 becomes -2..6
    // about its centre, and 0..8 about 0.
    return Rect::FromCorners(pivot + (rect.Min() - pivot) * scale, pivot + (rect.Max() - pivot) * scale);
}

Vector2 RectUtils::ClosestPointInDirection(const Rect& rect, Vector2 direction) {
    // Half the diagonal reaches the circle through the corners, so the end point is on or past the
    // edge, and past it on one axis at most. For a 6 by 8 rectangle around the origin and
    // direction (1, 0), the reach is 5 and the overshoot 2, and scaling by (5 - 2) / 5 lands on
    // (3, 0).
    const Vector2 reach = Math::Normalized(direction) * (glm::length(rect.Size()) / 2);
    const Vector2 farthest = rect.Center() + reach;
    const Vector2 overshoot = farthest - glm::clamp(farthest, rect.Min(), rect.Max());
    const float along = glm::length(reach * Math::Normalized(overshoot));
    // The test for 0 avoids the division when there is no reach along the overshoot, as with a
    // rectangle of no size.
    return along == 0 ? farthest : rect.Center() + reach * ((along - glm::length(overshoot)) / along);
}

float RectUtils::GetDisplacementDistance(const Rect& rect, const Rect& other, Vector2 direction) {
    Rect crossed;
    if (const bool isOuter = Contains(rect, other); isOuter || Contains(other, rect)) {
        const Rect& outer = isOuter ? rect : other;
        const Rect& inner = isOuter ? other : rect;
        const auto isNegative = glm::lessThan(direction, Vector2(0));
        // The plain intersection would be just the inner rectangle, too short a way out. The
        // region runs instead from the outer edge behind the direction to the inner edge ahead:
        // with `rect` 0..10 and `other` 4..6 on both axes, moving right gives 0..6 and a distance
        // of 6.
        crossed = CreateBoundingRect(
            std::array{glm::mix(outer.Min(), outer.Max(), isNegative), glm::mix(inner.Max(), inner.Min(), isNegative)});
    } else if (rect.Overlaps(other)) {
        crossed = Rect::FromCorners(glm::max(rect.Min(), other.Min()), glm::min(rect.Max(), other.Max()));
    }
    // Centre to edge is half the way across the region, hence the doubling. Rectangles that are
    // apart leave `crossed` without size, which gives 0.
    return 2 * glm::distance(crossed.Center(), ClosestPointInDirection(crossed, direction));
}

Rect RectUtils::GetWorldViewportRect(const Camera& camera, float cameraToRectDistance) {
    const Vector3 min = camera.ViewportToWorldPoint({0, 0, cameraToRectDistance});
    const Vector3 max = camera.ViewportToWorldPoint({1, 1, cameraToRectDistance});
    return Rect::FromCorners(Vector2(min), Vector2(max));
}

// The points are taken to lie on the plane z = 0, and the depth of the projected point is dropped.
void RectUtils::TransformWorldToScreen(std::span<Vector2> worldPoints, const Camera& camera) {
    for (Vector2& point : worldPoints) {
        point = Vector2(camera.WorldToScreenPoint({point, 0}));
    }
}

void RectUtils::TransformScreenToWorld(std::span<Vector2> screenPoints, const Camera& camera) {
    for (Vector2& point : screenPoints) {
        point = Vector2(camera.ScreenToWorldPoint({point, 0}));
    }
}

Rect RectUtils::WorldToScreen(const Rect& worldBounds, const Camera& camera) {
    std::array<Vector2, 4> corners = GetCorners(worldBounds);
    TransformWorldToScreen(corners, camera);
    return CreateBoundingRect(corners);
}

Rect RectUtils::ScreenToWorld(const Rect& screenBounds, const Camera& camera) {
    std::array<Vector2, 4> corners = GetCorners(screenBounds);
    TransformScreenToWorld(corners, camera);
    return CreateBoundingRect(corners);
}

Rect RectUtils::GetScreenBoundingRect(const RectTransform& transform, const Canvas& rootCanvas) {
    std::array<Vector2, 4> corners;
    std::ranges::transform(transform.WorldCorners(), corners.begin(),
                           [&](Vector3 corner) { return rootCanvas.WorldToScreenPoint(corner); });
    return CreateBoundingRect(corners);
}

}
