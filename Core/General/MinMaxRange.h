#pragma once

#include "Core/General/ICustomRandom.h"

namespace Kestrane::Core::Runtime::inline General {

/// An authored range to draw from. Content writes `[start, end]`, or the two fields.
struct MinMaxRange {
    static void Describe(Type<MinMaxRange>& type);
    void Read(const ContentValue& content);

    /// Without a source both ends are included. With one, values lie on a grid of 0.01 and stop short of the end.
    float GetRandomValue(Ref<ICustomRandom> randomSource = {}) const;

    float rangeStart = 0;
    float rangeEnd = 0;
};

}
