/*
 * Widens the ordinary comparisons by approximate equality, so both tests hold for two nearly equal
 * values.
 */
#pragma once

#include "Engine/Math/Math.h"

namespace Kestrane::Core::Runtime::inline Extensions {

/// Comparisons that forgive rounding.
class FloatExtensions {
public:
    static bool IsLessOrEqual(float a, float b) { return a < b || Math::Approximately(a, b); }
    static bool IsGreatOrEqual(float a, float b) { return a > b || Math::Approximately(a, b); }
};

}
