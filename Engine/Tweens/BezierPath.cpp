/*
 * Turns cubic curves into a path that is walked by length. The constructor samples the curves
 * through `Evaluate` and sums the distances into a table, which `PointAt` searches to turn a share
 * of the length into a curve position. `PointAt` and `DirectionAt` call each other, and the
 * clamped ratios are what end that recursion.
 */
#include "Engine/Tweens/BezierPath.h"

#include "Engine/Base/Errors.h"
#include "Engine/Math/Math.h"

#include <utility>

namespace Kestrane::Engine {

namespace {

constexpr std::size_t SamplesPerCurve = 32;

}

BezierPath::BezierPath(std::span<const Vector3> points) : _points(points.begin(), points.end()), _distances{0} {
    if (points.empty() || points.size() % 4 != 0) {
        throw ArgumentError("A path needs four points for each of its curves.", "points");
    }
    Vector3 last = points.front();
    for (std::size_t sample = 1; sample <= points.size() / 4 * SamplesPerCurve; ++sample) {
        const Vector3 point = Evaluate(static_cast<float>(sample) / SamplesPerCurve);
        _distances.push_back(_distances.back() + glm::distance(std::exchange(last, point), point));
    }
}

Vector3 BezierPath::PointAt(float ratio) const {
    const float inside = Math::Clamp01(ratio);
    if (ratio < 0 || ratio > 1) {
        // With a length of 10, ratio 1.1 lands 1 unit past the end, and -0.1 gives a negative
        // step, back from the start.
        return PointAt(inside) + Math::Normalized(DirectionAt(inside)) * ((ratio - inside) * Length());
    }
    const float distance = inside * Length();
    // The first entry strictly beyond the distance, so the two neighbours differ even where points
    // coincide. Halfway between entries 8 and 9 gives position 8.5 / 32.
    const auto next = std::ranges::upper_bound(_distances, distance);
    if (next == _distances.end()) {
        return _points.back();
    }
    const auto sample = static_cast<float>(next - _distances.begin() - 1);
    return Evaluate((sample + Math::InverseLerp(*std::prev(next), *next, distance)) / SamplesPerCurve);
}

Vector3 BezierPath::DirectionAt(float ratio) const {
    constexpr float Reach = 0.002F;
    const float middle = Math::Clamp(ratio, Reach, 1 - Reach);
    return PointAt(Math::Clamp01(middle + Reach)) - PointAt(Math::Clamp01(middle - Reach));
}

Vector3 BezierPath::Evaluate(float position) const {
    // The last position, 2 for two curves, belongs to curve 1 with `t` at 1.
    const std::size_t curve = std::min(static_cast<std::size_t>(position), _points.size() / 4 - 1);
    const std::span<const Vector3> p = std::span(_points).subspan(curve * 4, 4);
    const float t = position - static_cast<float>(curve);
    const float u = 1 - t;
    return u * u * u * p[0] + 3 * u * u * t * p[2] + 3 * u * t * t * p[1] + t * t * t * p[3];
}

}
