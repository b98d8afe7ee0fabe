/*
 * Holds a lower and an upper value between two limits, and converts between values and ratios of
 * the span of the limits. Each value setter clamps against the other value as well as a limit, so
 * the order of two calls can matter. The clamped conversions are built on the unclamped ones.
 */
#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline General {

/// A range that stays inside fixed limits.
class MinMaxRangedFloat {
public:
    static void Describe(Type<MinMaxRangedFloat>& type);

    MinMaxRangedFloat() = default;
    MinMaxRangedFloat(float minLimit, float maxLimit) : MinMaxRangedFloat(minLimit, maxLimit, minLimit, maxLimit) {}
    MinMaxRangedFloat(float minLimit, float maxLimit, float minValue, float maxValue);

    float MinLimit() const { return _minLimit; }
    void SetMinLimit(float limit) { _minLimit = limit; }
    float MaxLimit() const { return _maxLimit; }
    void SetMaxLimit(float limit) { _maxLimit = limit; }
    float MinValue() const { return _minValue; }
    // Setting 9 while the upper value is 6 stores 6, so to move both up, set the upper one first.
    void SetMinValue(float value) { _minValue = Math::Clamp(value, _minLimit, _maxValue); }
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value) { _maxValue = Math::Clamp(value, _minValue, _maxLimit); }

    // All of these measure against the limits.
    float Range() const { return _maxLimit - _minLimit; }
    float MinNormalized() const { return GetNormalizedValueUnclamped(_minValue); }
    float MaxNormalized() const { return GetNormalizedValueUnclamped(_maxValue); }
    float GetValue(float ratio) const { return GetValueUnclamped(Math::Clamp01(ratio)); }
    // With limits 10 and 30, a ratio of 0.25 gives 15, and 1.5 gives 40, past the upper limit.
    float GetValueUnclamped(float ratio) const { return _minLimit + Range() * ratio; }
    float GetNormalizedValue(float value) const { return Math::Clamp01(GetNormalizedValueUnclamped(value)); }
    // Reverses GetValueUnclamped: 15 between 10 and 30 gives 0.25. Limits that coincide would mean
    // a division by zero, so they give 0.
    float GetNormalizedValueUnclamped(float value) const { return Range() == 0 ? 0 : (value - _minLimit) / Range(); }

private:
    float _minLimit = 0;
    float _maxLimit = 0;
    float _minValue = 0;
    float _maxValue = 0;
};

}
