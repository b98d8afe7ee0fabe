/*
 * Converts between calendar dates, text and a count of ticks from the start of year 1.
 * Constructors and parsing share `TicksOfDate`, which refuses dates that do not exist, and the
 * calendar fields are worked out from the ticks on request. The current time and the zone offsets
 * come from the `SystemClock` service, which must be registered before those calls.
 */
#include "Engine/Time/DateTime.h"

#include "Engine/Base/Services.h"
#include "Engine/Strings/Parse.h"
#include "Engine/Strings/Regex.h"
#include "Engine/Time/SystemClock.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace Kestrane::Engine {
namespace {

constexpr std::chrono::sys_days FirstDay = std::chrono::year(1) / 1 / 1;
// The last tick of the year 9999, one before the year 10000 begins.
constexpr std::int64_t LastTick =
    (std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - FirstDay).count() * TimeSpan::TicksPerDay - 1;

std::optional<std::int64_t> TicksOfDate(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // The plain numbers are checked as well as the date, because the chrono types are narrower
    // than int and may not keep a large value. `date.ok()` catches the likes of February 30.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    return (std::chrono::sys_days(date) - FirstDay).count() * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
           minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

std::chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return FirstDay + std::chrono::days(ticks / TimeSpan::TicksPerDay);
}

DateTime ShiftedWithinRange(DateTime time, TimeSpan offset, DateTimeKind kind) {
    // Works on raw ticks, since `operator+` would throw at the ends of the range instead of
    // stopping there.
    return DateTime(std::clamp<std::int64_t>(time.Ticks() + offset.Ticks(), 0, LastTick), kind);
}

}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > LastTick) {
        throw ArgumentOutOfRangeError("ticks", "There is no such date between the years 1 and 9999.");
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TicksOfDate(year, month, day, hour, minute, second).value_or(-1), kind) {}

DateTime DateTime::MaxValue() {
    return DateTime(LastTick);
}

DateTime DateTime::UtcNow() {
    return Services::Get<SystemClock>().UtcNow();
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, DateTimeFormat format) {
    static const Regex slashed(R"(^\s*(\d\d?)/(\d\d?)/(\d{4})(?: +(\d\d?):(\d\d)(?::(\d\d))?)?\s*$)");
    static const Regex yearFirst(R"(^\s*(\d{4})-(\d\d)-(\d\d)(?:[ T](\d\d):(\d\d)(?::(\d\d))?)?\s*$)");

    // The groups are put in the order year, month, day.
    std::optional<RegexMatch> match = yearFirst.Match(text);
    if (!match && (match = slashed.Match(text))) {
        if (format.isDayFirst) {
            // Day, month, year becomes year, month, day: "03/04/2024" is then April 3.
            std::swap(match->groups[1], match->groups[3]);
        } else {
            // Month, day, year becomes year, month, day: "03/04/2024" is then March 4.
            std::rotate(match->groups.begin() + 1, match->groups.begin() + 3, match->groups.begin() + 4);
        }
    }
    if (!match) {
        return std::nullopt;
    }
    // A time or seconds left out of the text count as 0.
    const auto field = [&](int group) { return Engine::TryParse<int>(match->groups[group]).value_or(0); };
    // Text of the right shape can still name no date, such as "02/30/2024", and gives nothing.
    const auto ticks = TicksOfDate(field(1), field(2), field(3), field(4), field(5), field(6));
    return ticks ? std::optional(DateTime(*ticks)) : std::nullopt;
}

DateTime DateTime::Parse(std::string_view text, DateTimeFormat format, DateTimeStyles styles) {
    const std::optional<DateTime> time = TryParse(text, format);
    if (!time) {
        throw FormatError(fmt::format("The text '{}' is not a date and time.", text));
    }
    const DateTime marked = time->WithKind(styles.assumed);
    // The mark has to be set first, as it decides the shift: a reading assumed to be universal
    // stays as it is.
    return styles.adjustToUniversal ? marked.ToUniversalTime() : marked;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).day()));
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) {
        return *this;
    }
    // The offset depends on the universal time being sought; a first guess lands on the right side of a clock change.
    const SystemClock& clock = Services::Get<SystemClock>();
    const DateTime guess = ShiftedWithinRange(*this, -clock.UtcOffset(*this), DateTimeKind::Utc);
    // Starts again from the reading, not from the guess. Say the offset goes from +1 to +2 hours
    // at 01:00 universal time. For 01:30 local, the first lookup gives +2 and a guess of 23:30 the
    // day before; there the offset is +1, so the result is 00:30.
    return ShiftedWithinRange(*this, -clock.UtcOffset(guess), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) {
        return *this;
    }
    return ShiftedWithinRange(*this, Services::Get<SystemClock>().UtcOffset(*this), DateTimeKind::Local);
}

std::string DateTime::ToString() const {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(), Second());
}

}
