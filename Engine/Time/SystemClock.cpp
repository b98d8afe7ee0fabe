/*
 * Supplies the device's time, zone offset and uptime, and the parts of the clocks that are not
 * inline.
 */
#include "Engine/Time/SystemClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace Kestrane::Engine {
namespace {

class DeviceClock final : public SystemClock {
public:
    DateTime UtcNow() const override { return DateTime::UnixEpoch() + Read<std::chrono::system_clock>(); }
    TimeSpan Uptime() const override { return Read<std::chrono::steady_clock>(); }

    TimeSpan UtcOffset(DateTime utc) const override {
        const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
        std::tm local{};
        // `localtime_r` need not reread the zone by itself, so this picks up a change made while
        // running.
        tzset();
        localtime_r(&seconds, &local);
        // Seconds east of universal time, with summer time included.
        return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
    }

private:
    template <class Clock>
    static TimeSpan Read() {
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
        return TimeSpan(std::chrono::duration_cast<Ticks>(Clock::now().time_since_epoch()).count());
    }
};

}

std::shared_ptr<SystemClock> SystemClock::CreateDefault() {
    return std::make_shared<DeviceClock>();
}

TimeSpan SystemClock::BaseUtcOffset() const {
    // In either hemisphere one of the two days is outside summer time, which only ever adds to the offset.
    const int year = UtcNow().Year();
    // With +1 hour in January and +2 in July, the result is +1.
    return std::min(UtcOffset({year, 1, 1}), UtcOffset({year, 7, 1}));
}

void SimulatedClock::Advance(TimeSpan span) {
    // Both move together, so dates and stopwatches agree.
    _utcNow += span;
    _uptime += span;
}

}
