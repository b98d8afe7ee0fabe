#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline General {

/// A source of chance whose draws depend only on its seed, so the order in which callers draw matters.
class ICustomRandom {
public:
    virtual ~ICustomRandom() = default;

    virtual int Seed() const = 0;
    /// A new generator; this one is not touched.
    virtual std::shared_ptr<ICustomRandom> GetInstanceBySeed(std::optional<int> seed) const = 0;
    /// Not negative.
    virtual int Next() = 0;
    // The upper bound is never reached. Even an empty range consumes a draw.
    virtual int Next(int maxValue) = 0;
    virtual int Next(int minValue, int maxValue) = 0;
};

}
