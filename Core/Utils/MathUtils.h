/*
 * Wraps angles in degrees and converts time units.
 */
#pragma once

#include "Engine/Base/Namespaces.h"

#include <cmath>
#include <cstdint>

namespace Kestrane::Core::Runtime::inline Utils {

class MathUtils {
public:
    static constexpr float MaxAngle = 360;

    /// From 0 up to but not including 360.
    static float NormalizeAngle(float angle) { return std::fmod(std::fmod(angle, MaxAngle) + MaxAngle, MaxAngle); }
    // 1,500,000,000 gives 1.5. A float keeps about seven digits, so long spans lose their finest
    // part.
    static float NanosecondsToSeconds(std::int64_t nanoseconds) { return static_cast<float>(nanoseconds) / 1e9F; }
};

}
