/*
 * Builds time spans from fractional units, adds and subtracts them with overflow checks, and
 * formats them. `ToString` walks the picture and hands each run of a letter to `SpanField`.
 */
#include "Engine/Time/TimeSpan.h"

#include "Engine/Base/Errors.h"

#include <fmt/format.h>

#include <cmath>

namespace Kestrane::Engine {
namespace {

[[noreturn]] void ThrowSpanOverflow() {
    throw OverflowError("The time span is too long.");
}

[[noreturn]] void ThrowBadSpanFormat(std::string_view format) {
    throw FormatError(fmt::format("The time span format '{}' is malformed.", format));
}

std::string SpanFraction(TimeSpan span) {
    // Seven digits, as a second has ten million ticks: 0.05 seconds gives "0500000".
    return fmt::format("{:07}", std::abs(span.Ticks() % TimeSpan::TicksPerSecond));
}

std::string SpanField(TimeSpan span, char letter, std::size_t width, std::string_view format) {
    // The run's length is the least number of digits. The sign is dropped here; the default form
    // puts it in front itself.
    const auto padded = [&](int value) { return fmt::format("{:0{}}", std::abs(value), width); };
    switch (letter) {
        case 'd': return padded(span.Days());
        case 'h': return padded(span.Hours());
        case 'm': return padded(span.Minutes());
        case 's': return padded(span.Seconds());
        // Cut, not rounded: "ff" of 0.1299999 seconds gives "12".
        case 'f': return SpanFraction(span).substr(0, width);
        case '%': return {};
        default: ThrowBadSpanFormat(format);
    }
}

}

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
    constexpr double Limit = 0x1p63;
    const double ticks = count * static_cast<double>(ticksPerUnit);
    // 2^63 itself is one too many for the ticks, hence `>=`, which also catches infinities.
    if (std::isnan(ticks) || std::abs(ticks) >= Limit) {
        ThrowSpanOverflow();
    }
    return TimeSpan(std::llround(ticks));
}

std::string TimeSpan::ToString(std::string_view format) const {
    if (format.empty()) {
        // 90061.5 seconds gives "1.01:01:01.5000000"; days and fraction appear only when they are
        // not zero.
        return fmt::format("{}{}{}{}", _ticks < 0 ? "-" : "", Days() != 0 ? ToString("d'.'") : "",
                           ToString("hh':'mm':'ss"), _ticks % TicksPerSecond != 0 ? "." + SpanFraction(*this) : "");
    }
    std::string text;
    for (std::size_t at = 0, end = 0; at < format.size(); at = end) {
        if (format[at] == '\\' && at + 1 < format.size()) {
            text += format[at + 1];
            end = at + 2;
        } else if (format[at] == '\'' && (end = format.find('\'', at + 1)) != std::string_view::npos) {
            text += format.substr(at + 1, end - at - 1);
            ++end;
        } else {
            // An unclosed quote or a final backslash also lands here, and `SpanField` throws for
            // it.
            end = std::min(format.find_first_not_of(format[at], at), format.size());
            text += SpanField(*this, format[at], end - at, format);
        }
    }
    return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan sum;
    // Signed overflow is undefined in C++, so it has to be detected by the addition itself.
    if (__builtin_add_overflow(_ticks, other._ticks, &sum._ticks)) {
        ThrowSpanOverflow();
    }
    return sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    TimeSpan difference;
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference._ticks)) {
        ThrowSpanOverflow();
    }
    return difference;
}

}
