#pragma once

#include "Engine/Engine.h"
#include "Engine/Tweens/Tweens.h"

namespace Kestrane::Core::Runtime::inline Tweening {

/// The authored ease of a tween. Content writes an ease's name or number, a curve's keys, or the two fields.
class Easing {
public:
    static void Describe(Type<Easing>& type);
    void Read(const ContentValue& content);

    Easing() = default;
    explicit Easing(Ease type) : _type(type) {}

    bool IsEnabled() const { return _type != Ease::None; }
    /// Returns the same tween.
    Tween SetupDescriptor(const Tween& descriptor) const;

private:
    Ease _type = Ease::None;
    AnimationCurve _curve;
};

}
