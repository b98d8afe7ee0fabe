/*
 * Stores a duration as a tick count and converts to and from TimeSpan implicitly, so it can stand
 * in wherever a TimeSpan is expected.
 */
#pragma once

#include "Engine/Time/TimeSpan.h"
#include "Engine/Types/Type.h"

namespace Kestrane::Core::Runtime::inline Serialized {

/// A duration that content sets, as a number of seconds or as `{"_ticks": ...}`.
class SerializedTimeSpan {
public:
    static void Describe(Type<SerializedTimeSpan>& type);

    constexpr SerializedTimeSpan() = default;
    // Explicit, so a bare integer is not silently taken for ticks.
    constexpr explicit SerializedTimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    constexpr SerializedTimeSpan(TimeSpan span) : _ticks(span.Ticks()) {}
    constexpr operator TimeSpan() const { return TimeSpan(_ticks); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    // Scaled in double and narrowed last; 15,000,000 ticks give 1.5.
    float TotalSeconds() const { return static_cast<float>(static_cast<double>(_ticks) * 1e-7); }

    void Read(const ContentValue& content);

private:
    std::int64_t _ticks = 0;
};

}
