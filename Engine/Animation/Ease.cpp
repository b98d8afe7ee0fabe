#include "Engine/Animation/Ease.h"

#include "Engine/Math/Math.h"

#include <cmath>

namespace Kestrane::Engine {

namespace {

/// The families that come as in, out and in-out, in the order of `Ease`.
enum class EaseFamily { Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Bounce, Back, Elastic };

/// A ball that falls to 1 and rebounds three times, each time to a quarter of the height before.
float BounceToRest(float t) {
    // Measured in the time of the first fall, the three hops last 1, 1/2 and 1/4.
    float time = t * 2.75F;
    if (time < 1) {
        return time * time;
    }
    time -= 1;
    float hop = 1;
    while (time > hop && hop > 0.25F) {
        time -= hop;
        hop /= 2;
    }
    return 1 - time * (hop - time);
}

float EaseIn(EaseFamily family, float t) {
    // This much pull gives an overshoot of a tenth.
    constexpr float Pull = 1.7F;
    switch (family) {
        case EaseFamily::Quad: return t * t;
        case EaseFamily::Cubic: return t * t * t;
        case EaseFamily::Quart: return t * t * t * t;
        case EaseFamily::Quint: return t * t * t * t * t;
        case EaseFamily::Sine: return 1 - std::cos(t * Math::Pi / 2);
        case EaseFamily::Expo: return (std::exp2(10 * t) - 1) / 1023;
        case EaseFamily::Circ: return 1 - std::sqrt(1 - t * t);
        case EaseFamily::Bounce: return 1 - BounceToRest(1 - t);
        case EaseFamily::Back: return t * t * (t + Pull * (t - 1));
        case EaseFamily::Elastic: return EaseIn(EaseFamily::Expo, t) * std::cos((1 - t) * 6.5F * Math::Pi);
    }
    return t;
}

float EaseOut(EaseFamily family, float t) {
    return 1 - EaseIn(family, 1 - t);
}

float EaseInAndOut(EaseFamily family, float t) {
    return t < 0.5F ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

}

float ApplyEase(Ease ease, float ratio) {
    const float t = Math::Clamp01(ratio);
    if (ease >= Ease::InCubic && ease <= Ease::InOutElastic) {
        const int index = static_cast<int>(ease) - static_cast<int>(Ease::InCubic);
        const auto family = static_cast<EaseFamily>(index / 3 + 1);
        constexpr std::array Forms{&EaseIn, &EaseOut, &EaseInAndOut};
        return Forms[index % 3](family, t);
    }
    switch (ease) {
        case Ease::InQuad: return EaseIn(EaseFamily::Quad, t);
        case Ease::OutQuad: return EaseOut(EaseFamily::Quad, t);
        case Ease::InOutQuad: return EaseInAndOut(EaseFamily::Quad, t);
        case Ease::Spring: return 1 - (1 - t) * (1 - t) * (1 - t) * std::cos(t * t * 7 * Math::Pi);
        case Ease::Shake: return (1 - t) * std::sin(t * 8 * Math::Pi);
        case Ease::Punch: return (1 - t) * (1 - t) * std::sin(t * 3 * Math::Pi);
        case Ease::PingPong: return 1 - std::abs(2 * t - 1);
        case Ease::Step: return t < 1 ? 0 : 1;
        default: return t;
    }
}

}
