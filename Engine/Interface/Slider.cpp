/*
 * Turns the finger's place along a track into a value, and shows it through the horizontal anchors
 * of the fill and the handle. SetValueWithoutNotify limits the value and moves the anchors;
 * SetValue calls it and raises the event if the value changed.
 */
#include "Engine/Interface/Slider.h"

#include "Engine/Interface/Canvas.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(Slider);

void Slider::Describe(Type<Slider>& type) {
    type.Is<Selectable>()
        .Field("_value", &Slider::_value)
        .Field("_minValue", &Slider::_minValue)
        .Field("_maxValue", &Slider::_maxValue)
        .Field("_wholeNumbers", &Slider::_wholeNumbers)
        .Field("_fill", &Slider::_fill)
        .Field("_handle", &Slider::_handle)
        .Field("_onValueChanged", &Slider::ValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

Slider::Slider() {
    // A scale of 1 and white cancel the inherited pressed look.
    _pressedScale = 1;
    _pressedTint = Color::White();
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after rounding and limiting, so a drag within one whole step raises nothing.
    if (_value != before) {
        ValueChanged.Raise(_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    // NaN is caught before the clamp, whose comparisons could let it through.
    _value =
        std::isnan(value) ? _minValue : Math::Clamp(_wholeNumbers ? std::round(value) : value, _minValue, _maxValue);
    const float ratio = NormalizedValue();
    if (_fill) {
        _fill->SetAnchors({0, _fill->AnchorMin().y}, {ratio, _fill->AnchorMax().y});
    }
    if (_handle) {
        _handle->SetAnchors({ratio, _handle->AnchorMin().y}, {ratio, _handle->AnchorMax().y});
    }
}

void Slider::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    // Setting the old value again fits it to the new range, and moves the anchors even if it stays
    // the same.
    SetValue(_value);
}

void Slider::OnFieldsAnimated() {
    Component::OnFieldsAnimated();
    SetValueWithoutNotify(_value);
}

bool Slider::OnPointerPress(const Pointer& pointer) {
    if (!Selectable::OnPointerPress(pointer)) {
        return false;
    }
    // The value jumps to the finger on the press, without waiting for a move.
    OnPointerMove(pointer);
    return true;
}

void Slider::OnPointerMove(const Pointer& pointer) {
    Claim(pointer);
    // The handle's parent serves as the track, so a handle is needed here. On a track from -100 to
    // 100, a finger at 50 gives 0.75. The base method is not called, so the slider stays pressed
    // when the finger leaves it.
    const RectTransform& track = *_handle->Parent().As<RectTransform>();
    const Rect rect = track.GetRect();
    SetNormalizedValue(Math::InverseLerp(rect.x, rect.Max().x, Canvas::ScreenToLocalPoint(track, pointer.position).x));
}

}
