#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Types/ContentValue.h"

namespace Kestrane::Engine {

/// Which of a key's weights count. One that does not is a third.
enum class WeightedMode { None, In, Out, Both };

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    float inWeight = 0;
    float outWeight = 0;
    WeightedMode weightedMode = WeightedMode::None;
    /// If set, it shapes the way to this key in place of the tangents.
    Ease ease = Ease::None;

    bool operator==(const Keyframe&) const = default;
};

/// A value over time. It is level before its first key and after its last, and 0 without keys.
/// Content writes `[[time, value, ease?], ...]`, a number for a constant, or an ease's name for that ease from 0 to 1.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Constant(float startTime, float endTime, float value);
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    /// Chooses tangents that pass through the keys without a kink and without overshooting any.
    static AnimationCurve Smooth(std::vector<Keyframe> keys);

    /// In order of time.
    const std::vector<Keyframe>& Keys() const { return _keys; }
    float Evaluate(float time) const;

    void Read(const ContentValue& content);
    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> _keys;
};

/// One key as content writes it, `[time, value, ease?]`, before its value is interpreted.
struct WrittenKey {
    /// Fails unless the keys are in order of time.
    static std::vector<WrittenKey> ReadAll(const ContentValue& content);

    float time;
    ContentValue value;
    Ease ease;
};

}
