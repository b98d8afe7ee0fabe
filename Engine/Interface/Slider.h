#pragma once

#include "Engine/Interface/Selectable.h"

namespace Kestrane::Engine {

/// A value in a range, shown from left to right by the anchors of a fill and a handle within their parents.
class Slider final : public Selectable {
public:
    static void Describe(Type<Slider>& type);

    Slider();

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const { return Math::InverseLerp(_minValue, _maxValue, _value); }
    void SetNormalizedValue(float ratio) { SetValue(Math::Lerp(_minValue, _maxValue, ratio)); }
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float min, float max);

    bool TakesPresses() const override { return static_cast<bool>(_handle); }
    void OnFieldsAnimated() override;

    /// "_onValueChanged" in content.
    CallList<float> ValueChanged;

private:
    void OnEnable() override { SetValueWithoutNotify(_value); }
    bool OnPointerPress(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    Ref<RectTransform> _fill;
    /// Without one it is a progress bar, which takes no presses.
    Ref<RectTransform> _handle;
};

}
