#pragma once

#include "Engine/Base/Namespaces.h"

namespace Kestrane::Engine {

/// How a motion spends its time. Content holds these by name or by number, so the order is fixed.
enum class Ease {
    None,
    Linear,
    OutQuad,
    InQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBounce,
    OutBounce,
    InOutBounce,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    Spring,
    // These three end where they began.
    Shake,
    Punch,
    PingPong = 37,
    /// Stands for a curve that is given beside it.
    Curve,
    /// Stays at the start until the very end.
    Step,
};

/// How far the motion is at `ratio`, from 0 to 1, of its time. An ease without a shape of its own is linear.
float ApplyEase(Ease ease, float ratio);

}
