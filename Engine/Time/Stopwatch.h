#pragma once

#include "Engine/Time/TimeSpan.h"

#include <optional>

namespace Kestrane::Engine {

/// Adds up the time between each `Start` and `Stop`, by the run's `SystemClock`.
class Stopwatch {
public:
    static Stopwatch StartNew();

    void Start();
    void Stop();
    void Reset() { *this = {}; }
    void Restart() { *this = StartNew(); }

    bool IsRunning() const { return _startedAt.has_value(); }
    TimeSpan Elapsed() const;
    std::int64_t ElapsedMilliseconds() const { return Elapsed().Ticks() / TimeSpan::TicksPerMillisecond; }

private:
    TimeSpan _counted;
    std::optional<TimeSpan> _startedAt;
};

}
