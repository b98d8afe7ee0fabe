#pragma once

#include "Engine/Time/TimeSpan.h"

#include <optional>

namespace Kestrane::Engine {

enum class DateTimeKind { Unspecified, Utc, Local };

/// How a date written with slashes is read: the month first, as the game itself writes it, or the day first.
struct DateTimeFormat {
    bool isDayFirst = false;
};

/// What a reading is marked as, and whether it is then moved to universal time, an unmarked one as local.
struct DateTimeStyles {
    DateTimeKind assumed = DateTimeKind::Unspecified;
    bool adjustToUniversal = false;
};

/// A clock reading from year 1 to 9999, in ticks, marked with the clock it came from. Comparing and subtracting ignore
/// the mark. Leaving the range throws `ArgumentOutOfRangeError`.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch() { return {1970, 1, 1, 0, 0, 0, DateTimeKind::Utc}; }
    /// Read from the run's `SystemClock`.
    static DateTime UtcNow();
    static DateTime Now();

    /// Reads "MM/dd/yyyy" ("dd/MM/yyyy" if the format says so) or "yyyy-MM-dd", optionally followed by "HH:mm[:ss]".
    /// The kind is unspecified.
    static std::optional<DateTime> TryParse(std::string_view text, DateTimeFormat format = {});
    /// Throws `FormatError`.
    static DateTime Parse(std::string_view text, DateTimeFormat format = {}, DateTimeStyles styles = {});

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    /// The same reading under another mark.
    DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }
    /// These shift by the device's time zone, stopping at the ends of the range. An unmarked reading is shifted by
    /// both.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    /// "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;

    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }
    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(_ticks) + span).Ticks(), _kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}
