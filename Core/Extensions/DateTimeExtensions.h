#pragma once

#include "Engine/Time/DateTime.h"

namespace Kestrane::Core::Runtime::inline Extensions {

class DateTimeExtensions {
public:
    /// Rounds up to a whole number of steps, which must be positive.
    static DateTime Ceil(DateTime date, TimeSpan step);
};

}
