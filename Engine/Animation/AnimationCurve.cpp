/*
 * Evaluates keyframed curves and builds them from content or from a few standard shapes. The
 * constructor puts the keys in order of time, which Evaluate needs for its binary search; it then
 * hands the two keys around the asked time to ValueBetween. That blends them by the later key's
 * ease if it has one, and otherwise as a cubic Bezier segment shaped by tangents and weights.
 */
#include "Engine/Animation/AnimationCurve.h"

#include "Engine/Math/Math.h"
#include "Engine/Types/ValueCodec.h"

namespace Kestrane::Engine {

namespace {

// With both weights at a third, the time handles lie at 1/3 and 2/3 and the Bezier's time equals
// its parameter, so no search is needed.
constexpr float PlainWeight = 1.0F / 3;

float CubicBlend(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

// `from.time` must be less than `to.time`, or the division by `span` breaks down. Evaluate ensures
// this by choosing the first key strictly after the asked time.
float ValueBetween(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    float t = (time - from.time) / span;
    if (to.ease != Ease::None) {
        return Math::LerpUnclamped(from.value, to.value, ApplyEase(to.ease, t));
    }
    // An infinite tangent on either side makes the segment a step that holds its first value until
    // the next key.
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) {
        return from.value;
    }

    const bool hasOut = from.weightedMode == WeightedMode::Out || from.weightedMode == WeightedMode::Both;
    const bool hasIn = to.weightedMode == WeightedMode::In || to.weightedMode == WeightedMode::Both;
    const float outWeight = hasOut ? Math::Clamp01(from.outWeight) : PlainWeight;
    const float inWeight = hasIn ? Math::Clamp01(to.inWeight) : PlainWeight;
    if (hasOut || hasIn) {
        // Weights bend time too, so search for the place on the segment that has this time.
        float low = 0;
        // Clamped weights keep time from running backwards along the segment, so halving closes in
        // on a single place. It takes 23 halvings, about the precision of a float.
        for (float step = 0.5F; step > 1e-7F; step /= 2) {
            if (CubicBlend(0, outWeight, 1 - inWeight, 1, low + step) <= t) {
                low += step;
            }
        }
        t = low;
    }
    // As a change from the first key, so that a level segment is exactly level.
    const float rise = to.value - from.value;
    // The two middle values are the ends moved along their tangents by weight times span. From 10
    // to 20 with level tangents and plain weights, a quarter of the way gives 10 + 10 * 0.15625 =
    // 11.5625.
    return from.value +
           CubicBlend(0, from.outTangent * outWeight * span, rise - to.inTangent * inWeight * span, rise, t);
}

}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so of two keys at the same time the later written one holds from that time on, which
    // makes a jump.
    std::ranges::stable_sort(_keys, {}, &Keyframe::time);
}

AnimationCurve AnimationCurve::Constant(float startTime, float endTime, float value) {
    return EaseInOut(startTime, value, endTime, value);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Equal times would divide by zero. From 0 at second 1 to 6 at second 3 the slope is 3.
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return AnimationCurve({{.time = startTime, .value = startValue, .outTangent = slope},
                           {.time = endTime, .value = endValue, .inTangent = slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve({{.time = startTime, .value = startValue}, {.time = endTime, .value = endValue}});
}

// Works on neighbours as they are given, before the constructor sorts, so the keys must already be
// in order of time. The first and last keys keep the tangents they came with.
AnimationCurve AnimationCurve::Smooth(std::vector<Keyframe> keys) {
    for (std::size_t index = 1; index + 1 < keys.size(); ++index) {
        Keyframe& key = keys[index];
        const float before = (key.value - keys[index - 1].value) / (key.time - keys[index - 1].time);
        const float after = (keys[index + 1].value - key.value) / (keys[index + 1].time - key.time);
        // The harmonic mean never overshoots, and a turning point stays level.
        if (before * after > 0 && std::isfinite(before * after)) {
            // Slopes of 1 before and 3 after give 2 * 1 * 3 / 4 = 1.5, nearer to the gentler one.
            key.inTangent = key.outTangent = 2 * before * after / (before + after);
        }
    }
    return AnimationCurve(std::move(keys));
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::time);
    if (next == _keys.begin()) {
        return next->value;
    }
    return next == _keys.end() ? _keys.back().value : ValueBetween(*std::prev(next), *next, time);
}

void AnimationCurve::Read(const ContentValue& content) {
    if (content.IsNumber()) {
        *this = Constant(0, 1, content.As<float>());
    } else if (content.IsString()) {
        // The ease sits on the second key because an ease shapes the way to its key.
        _keys = {{}, {.time = 1, .value = 1, .ease = content.As<Ease>()}};
    } else {
        std::vector<Keyframe> keys;
        for (const WrittenKey& key : WrittenKey::ReadAll(content)) {
            keys.push_back({.time = key.time, .value = key.value.As<float>(), .ease = key.ease});
        }
        *this = Smooth(std::move(keys));
    }
}

std::vector<WrittenKey> WrittenKey::ReadAll(const ContentValue& content) {
    std::vector<WrittenKey> keys;
    for (const ContentValue& item : content.Items()) {
        const std::vector<ContentValue> parts = item.Items();
        if (parts.size() != 2 && parts.size() != 3) {
            item.Fail("a key is [time, value] or [time, value, ease]");
        }
        const auto time = parts[0].As<float>();
        // Equal times pass, since two keys at one time are how a jump is written.
        if (!keys.empty() && time < keys.back().time) {
            item.Fail("keys must be in order of time");
        }
        keys.push_back({time, parts[1], parts.size() == 3 ? parts[2].As<Ease>() : Ease::None});
    }
    return keys;
}

}
