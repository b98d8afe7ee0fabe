#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Math/Color.h"

namespace Kestrane::Engine {

/// A colour over time; white without keys. Content writes `[[time, colour, ease?], ...]`, or one colour.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
        Ease ease = Ease::Linear;
    };

    Gradient() = default;
    /// The keys must be in order of time.
    explicit Gradient(std::vector<Key> keys) : _keys(std::move(keys)) {}

    Color Evaluate(float time) const;

    void Read(const ContentValue& content);

private:
    std::vector<Key> _keys;
};

}
