#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Math/Math.h"

namespace Kestrane::Core::Runtime::inline Extensions {

class AnimationCurveExtensions {
public:
    /// Goes from `a` to `b` by the curve's value at `time`, but never past either.
    template <class T>
    static T Lerp(const AnimationCurve& curve, const T& a, const T& b, float time) {
        return Math::Lerp(a, b, curve.Evaluate(time));
    }
};

}
