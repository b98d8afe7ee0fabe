/*
 * Rounds a date up to a multiple of the step, counted in ticks from zero.
 */
#include "Core/Extensions/DateTimeExtensions.h"

#include "Engine/Base/Errors.h"

namespace Kestrane::Core::Runtime::inline Extensions {

DateTime DateTimeExtensions::Ceil(DateTime date, TimeSpan step) {
    // Also keeps the modulo below from dividing by zero.
    if (step <= TimeSpan::Zero()) {
        throw ArgumentOutOfRangeError("step");
    }
    // With 23 ticks and a step of 10, the excess is 3 and 7 is added, giving 30; 20 stays 20.
    const TimeSpan excess(date.Ticks() % step.Ticks());
    return excess == TimeSpan::Zero() ? date : date + (step - excess);
}

}
