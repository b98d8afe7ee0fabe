/*
 * Gives the colour at a time by finding the keys on either side of it and blending between them,
 * once Read or the constructor has filled the keys.
 */
#include "Engine/Animation/Gradient.h"

#include "Engine/Math/Math.h"
#include "Engine/Types/ValueCodec.h"

namespace Kestrane::Engine {

Color Gradient::Evaluate(float time) const {
    if (_keys.empty()) {
        return Color::White();
    }
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) {
        return next->color;
    }
    const Key& last = *std::prev(next);
    if (next == _keys.end()) {
        return last.color;
    }
    // The ease is that of the key being approached, so the first key's ease has no effect.
    return Math::Lerp(last.color, next->color, ApplyEase(next->ease, Math::InverseLerp(last.time, next->time, time)));
}

void Gradient::Read(const ContentValue& content) {
    _keys.clear();
    if (content.IsString()) {
        _keys.push_back({.color = content.As<Color>()});
        return;
    }
    for (const WrittenKey& key : WrittenKey::ReadAll(content)) {
        _keys.push_back({key.time, key.value.As<Color>(), key.ease});
    }
}

}
