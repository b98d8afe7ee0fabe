#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Extensions {

class IntExtensions {
public:
    enum class SizeUnits { Byte, KB, MB, GB, TB, PB, EB, ZB, YB };

    /// A count of bytes in that unit, with two decimals as the device's language writes them.
    static std::string ToSize(std::int64_t value, SizeUnits unit);
};

}
