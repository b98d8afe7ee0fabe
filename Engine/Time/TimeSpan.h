#pragma once

#include "Engine/Base/Namespaces.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Kestrane::Engine {

/// A signed duration in ticks of 100 nanoseconds. Arithmetic that leaves the range throws `OverflowError`.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    static constexpr TimeSpan Zero() { return {}; }
    static TimeSpan FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TicksPerMillisecond); }
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
    static TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay); }

    constexpr std::int64_t Ticks() const { return _ticks; }

    // The fields of "d.hh:mm:ss.fff", negative in a negative span.
    int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }

    /// "[-][d.]hh:mm:ss[.fffffff]", or a picture of "d", "h", "m", "s" and "f" runs such as "mm\:ss", in which other
    /// text follows a backslash or stands in single quotes. Throws `FormatError` for any other picture.
    std::string ToString(std::string_view format = {}) const;

    constexpr auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return Zero() - *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    static TimeSpan FromUnits(double count, std::int64_t ticksPerUnit);

    std::int64_t _ticks = 0;
};

}
