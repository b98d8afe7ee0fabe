/*
 * Builds paths of joined cubic curves from relative points, and samples, splits and classifies
 * them. `BuildPath` turns offsets into absolute parts, and `BuildTweenPath` flattens those for
 * `BezierPath`, which `CalculateZeroPointRatio` then samples. A part stores its points as start,
 * start handle, end, end handle, so both handles sit behind their own end rather than in curve
 * order.
 */
#include "Core/Movement/BezierMovementHelper.h"

#include "Engine/Tweens/BezierPath.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline Movement {

namespace {

template <class E>
E WrappedEnumValue(int index, int count) {
    // In C++ a remainder takes the sign of the index. With a count of 4, index 5 gives 1, while -1
    // leaves -1 and throws.
    if (index % count < 0) {
        throw InvalidCastError(fmt::format("Can't cast {} to {} enum", index % count, ShortTypeName(typeid(E))));
    }
    return static_cast<E>(index % count);
}

}

void BezierPoint::Describe(Type<BezierPoint>& type) {
    type.Field("_pointOffset", &BezierPoint::pointOffset)
        .Field("_startPointHandleOffset", &BezierPoint::startPointHandleOffset)
        .Field("_endPointHandleOffset", &BezierPoint::endPointHandleOffset);
}

Vector3 BezierPoint::GetHandle(int index, const std::vector<BezierPoint>& points) {
    if (index < 0 || index >= std::ssize(points)) {
        throw ArgumentOutOfRangeError("index");
    }
    // The result is relative to the point before, not to the point itself, because both handle
    // methods include `pointOffset`.
    return index % 2 == 0 ? points[index].StartPointHandle() : points[index].EndPointHandle();
}

BezierPoint::Data BezierPoint::CalculateData(Vector3 previousPoint, bool isStart) const {
    // Both values are measured from the previous point. On one axis, a previous point at 10, an
    // offset of 5 and a start handle offset of 2 give the point 15 and the handle 17.
    return {previousPoint + pointOffset, previousPoint + (isStart ? StartPointHandle() : EndPointHandle())};
}

BezierPathPart::BezierPathPart(Vector3 startPoint, Vector3 startHandlePoint, Vector3 endPoint, Vector3 endHandlePoint)
    : _points{startPoint, startHandlePoint, endPoint, endHandlePoint} {}

BezierPathPart::BezierPathPart(std::span<const Vector3> points) {
    // Checked before copying, since a longer span would write past the end of the array.
    if (points.size() != _points.size()) {
        throw ArgumentError("A part of a path has four points.", "points");
    }
    std::ranges::copy(points, _points.begin());
}

BezierPathPart::BezierPathPart(Vector3 lookAtPoint, const BezierPoint& start, const BezierPoint& end) {
    const BezierPoint::Data first = start.CalculateData(lookAtPoint, true);
    // The end is relative to the start just computed, not to `lookAtPoint`, so the two steps can't
    // be swapped.
    const BezierPoint::Data last = end.CalculateData(first.point, false);
    _points = {first.point, first.handle, last.point, last.handle};
}

std::vector<BezierPathPart> BezierMovementHelper::BuildPath(Vector3 startPoint,
                                                            const std::vector<BezierPoint>& points) {
    std::vector<BezierPathPart> parts;
    // Each neighbouring pair makes one part, so n points give n - 1 parts, and fewer than two give
    // an empty path. Writing the test as `index + 1` avoids the unsigned wrap of `size() - 1` on
    // an empty list.
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        // The next part is measured from this part's start, because its own first point adds the
        // offset that leads to this part's end. On one axis, from 0 with offsets 1, 2 and 3, the
        // parts run from 1 to 3 and from 3 to 6. Carrying the end over instead would add the
        // middle offset twice.
        startPoint = parts.emplace_back(startPoint, points[index], points[index + 1])[PointType::StartPoint];
    }
    return parts;
}

std::vector<Vector3> BezierMovementHelper::BuildTweenPath(const std::vector<BezierPathPart>& parts) {
    using enum PointType;
    std::vector<Vector3> points;
    for (const BezierPathPart& part : parts) {
        // The end handle goes before the start handle here, unlike the order within a part. Joints
        // appear twice, as the end of one part and the start of the next.
        points.insert(points.end(), {part[StartPoint], part[EndHandlePoint], part[StartHandlePoint], part[EndPoint]});
    }
    return points;
}

float BezierMovementHelper::CalculateZeroPointRatio(const std::vector<BezierPathPart>& parts, float precisionFactor,
                                                    const VectorComparator& comparator) {
    // Also keeps the division below from having a zero divisor.
    if (precisionFactor <= 0) {
        return 0;
    }
    const BezierPath path(BuildTweenPath(parts));
    // Lower than any finite point on every axis, so a comparator that prefers greater coordinates
    // accepts the first sample.
    Vector3 best(-std::numeric_limits<float>::infinity());
    float result = 0;
    // A whole factor reaches the end of the path: 4 samples 0, 0.25, 0.5, 0.75 and 1. A fractional
    // one stops short: 2.5 samples 0, 0.4 and 0.8.
    for (int step = 0; step <= Math::FloorToInt(precisionFactor); ++step) {
        const float ratio = static_cast<float>(step) / precisionFactor;
        if (const Vector3 point = path.PointAt(ratio); comparator(point, best)) {
            best = point;
            result = ratio;
        }
    }
    return result;
}

std::array<BezierPathPart, 2> BezierMovementHelper::SplitPart(const BezierPathPart& part, float splitRatio) {
    using enum PointType;
    // De Casteljau's construction: three rounds of interpolation at the same ratio give the split
    // point and the new handles. On one axis, the points 0, 1, 2, 3 in curve order, split at 0.5,
    // give 0.5, 1.5 and 2.5, then 1 and 2, then 1.5.
    const Vector3 a = Math::Lerp(part[StartPoint], part[StartHandlePoint], splitRatio);
    const Vector3 b = Math::Lerp(part[StartHandlePoint], part[EndHandlePoint], splitRatio);
    const Vector3 c = Math::Lerp(part[EndHandlePoint], part[EndPoint], splitRatio);
    const Vector3 handleBefore = Math::Lerp(a, b, splitRatio);
    const Vector3 handleAfter = Math::Lerp(b, c, splitRatio);
    const Vector3 split = Math::Lerp(handleBefore, handleAfter, splitRatio);
    // The halves share the split point and together trace the original curve. The last two
    // arguments are the end and then its handle, so `handleBefore` and `c` come last.
    return {BezierPathPart(part[StartPoint], a, split, handleBefore),
            BezierPathPart(split, handleAfter, part[EndPoint], c)};
}

PointType BezierMovementHelper::GetPointType(int index) {
    return WrappedEnumValue<PointType>(index, 4);
}

BezierPointType BezierMovementHelper::GetBezierPointType(int index) {
    return WrappedEnumValue<BezierPointType>(index, 2);
}

bool BezierMovementHelper::IsPointLeftOfVector(Vector3 point, Vector3 vector, Vector3 planeNormal) {
    const Vector3 normal = Math::Normalized(planeNormal);
    // Takes away the part along the normal, so only directions within the plane are compared.
    point -= normal * glm::dot(point, normal);
    vector -= normal * glm::dot(vector, normal);
    // The sign of the cross product's z component decides. For the vector (0, 1), the point (-1,
    // 0) gives -1 and is on the left, and (1, 0) gives 1 and isn't. A point in line with the
    // vector gives 0 and counts as not left.
    return point.x * vector.y - point.y * vector.x < 0;
}

}
