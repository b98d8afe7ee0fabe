#pragma once

#include "Engine/Math/Vectors.h"

#include <cstdint>

namespace Kestrane::Engine {

/// The run's general source of chance, for whatever a level's own seeded generator does not decide. It differs from run
/// to run unless it is seeded; a seed gives the same draws on every machine.
class Random {
public:
    static void Seed(std::uint32_t seed);

    /// From 0 to 1, both included.
    static float Value();
    /// From `min` up to but not including `max`; `min` when they are equal.
    static int Range(int min, int max);
    /// From `min` to `max`, both included.
    static float Range(float min, float max);
    static Vector2 InsideUnitCircle();
};

}
