#pragma once

#include "Engine/Time/DateTime.h"

#include <memory>

namespace Kestrane::Engine {

/// The device's wall clock and time zone: `Services::Get<SystemClock>()`.
class SystemClock {
public:
    static std::shared_ptr<SystemClock> CreateDefault();

    virtual ~SystemClock() = default;

    virtual DateTime UtcNow() const = 0;
    /// Local time minus universal time, at a universal time.
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;
    /// Time since some fixed moment. Setting the device's clock does not move it.
    virtual TimeSpan Uptime() const = 0;

    /// The zone's offset without summer time.
    TimeSpan BaseUtcOffset() const;
    /// `Uptime` in milliseconds, wrapping round.
};

/// A clock that moves only when told to, for tests and the playtest tool.
class SimulatedClock final : public SystemClock {
public:
    explicit SimulatedClock(DateTime utcNow = {2024, 1, 1, 12}) { SetUtcNow(utcNow); }

    DateTime UtcNow() const override { return _utcNow; }
    TimeSpan UtcOffset(DateTime /*utc*/) const override { return _utcOffset; }
    TimeSpan Uptime() const override { return _uptime; }

    void Advance(TimeSpan span);
    void SetUtcNow(DateTime utcNow) { _utcNow = utcNow.WithKind(DateTimeKind::Utc); }
    void SetUtcOffset(TimeSpan offset) { _utcOffset = offset; }

private:
    DateTime _utcNow;
    TimeSpan _utcOffset;
    TimeSpan _uptime;
};

}
