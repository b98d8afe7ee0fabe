/*
 * Reads an ease from one of three content shapes and applies it to a tween, with `_type` deciding
 * between a named ease and the curve.
 */
#include "Core/Tweening/Easing.h"

namespace Kestrane::Core::Runtime::inline Tweening {

void Easing::Describe(Type<Easing>& type) {
    type.Field("_type", &Easing::_type).Field("_curve", &Easing::_curve);
}

void Easing::Read(const ContentValue& content) {
    if (content.IsObject()) {
        content.ReadFields(this, TypeOf<Easing>());
    } else if (content.IsArray()) {
        // An array holds only keys, so the type is set here; otherwise `_curve` would be ignored.
        _type = Ease::Curve;
        _curve.Read(content);
    } else {
        _type = content.As<Ease>();
    }
}

Tween Easing::SetupDescriptor(const Tween& descriptor) const {
    return _type == Ease::Curve ? descriptor.SetEase(_curve) : descriptor.SetEase(_type);
}

}
