#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Movement {

/// A point's index in a part of a path.
enum class PointType { StartPoint, StartHandlePoint, EndPoint, EndHandlePoint };
enum class BezierPointType { StartPoint, EndPoint };

/// A point of a path, relative to the one before it, with its handles relative to itself.
struct BezierPoint {
    struct Data {
        Vector3 point;
        Vector3 handle;
    };

    static void Describe(Type<BezierPoint>& type);
    /// The start handle of the point at an even index, the end handle of one at an odd index.
    static Vector3 GetHandle(int index, const std::vector<BezierPoint>& points);

    Vector3 StartPointHandle() const { return pointOffset + startPointHandleOffset; }
    Vector3 EndPointHandle() const { return pointOffset + endPointHandleOffset; }
    Data CalculateData(Vector3 previousPoint, bool isStart) const;

    Vector3 pointOffset;
    Vector3 startPointHandleOffset;
    Vector3 endPointHandleOffset;
};

/// One cubic curve.
class BezierPathPart {
public:
    BezierPathPart(Vector3 startPoint, Vector3 startHandlePoint, Vector3 endPoint, Vector3 endHandlePoint);
    /// Four points in the same order.
    explicit BezierPathPart(std::span<const Vector3> points);
    BezierPathPart(Vector3 lookAtPoint, const BezierPoint& start, const BezierPoint& end);

    Vector3 operator[](PointType type) const { return _points.at(static_cast<std::size_t>(type)); }
    Vector3& operator[](PointType type) { return _points.at(static_cast<std::size_t>(type)); }
    std::array<Vector3, 4> ToArray() const { return _points; }

private:
    std::array<Vector3, 4> _points;
};

/// Builds and examines paths of several cubic curves.
class BezierMovementHelper {
public:
    /// Whether the first vector is preferred to the second.
    using VectorComparator = Delegate<bool(Vector3, Vector3)>;

    static std::vector<BezierPathPart> BuildPath(Vector3 startPoint, const std::vector<BezierPoint>& points);
    /// In the order that `BezierPath` takes.
    static std::vector<Vector3> BuildTweenPath(const std::vector<BezierPathPart>& parts);
    /// Where along the path the most preferred of `precisionFactor` + 1 evenly spaced points lies.
    static float CalculateZeroPointRatio(const std::vector<BezierPathPart>& parts, float precisionFactor,
                                         const VectorComparator& comparator);
    static std::array<BezierPathPart, 2> SplitPart(const BezierPathPart& part, float splitRatio);

    /// The index wraps around; a negative one throws `InvalidCastError`.
    static PointType GetPointType(int index);
    static BezierPointType GetBezierPointType(int index);
    static bool IsPointLeftOfVector(Vector3 point, Vector3 vector, Vector3 planeNormal);
};

}
