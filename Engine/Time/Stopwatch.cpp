/*
 * Measures elapsed time as a stored sum plus the current run, if any.
 */
#include "Engine/Time/Stopwatch.h"

#include "Engine/Base/Services.h"
#include "Engine/Time/SystemClock.h"

namespace Kestrane::Engine {

Stopwatch Stopwatch::StartNew() {
    Stopwatch stopwatch;
    stopwatch.Start();
    return stopwatch;
}

void Stopwatch::Start() {
    // Starting again while running keeps the earlier start.
    if (!_startedAt) {
        _startedAt = Services::Get<SystemClock>().Uptime();
    }
}

void Stopwatch::Stop() {
    // Must precede the reset, which ends the current run.
    _counted = Elapsed();
    _startedAt.reset();
}

TimeSpan Stopwatch::Elapsed() const {
    return _startedAt ? _counted + (Services::Get<SystemClock>().Uptime() - *_startedAt) : _counted;
}

}
