/*
 * Serves the wall clock from one shared Timeshot. The first reading after a release asks the
 * system clock, and later ones get the stored instant until Update or a return from pause clears
 * it. Now adds a stored zone offset to that same instant, so local and UTC readings agree.
 */
#include "Core/Time/TimeSystem.h"

namespace Kestrane::Core::Runtime::inline Time {

namespace {

struct Timeshot {
    void Release() { utcNow.reset(); }

    void ResetTimeZone() {
        const DateTime utc = DateTime::UtcNow();
        // At 12:00 UTC and 14:00 local this is 2 hours; west of UTC it is negative.
        timeZoneDiff = utc.ToLocalTime() - utc;
    }

    Ref<TimeSystem> instance;
    std::optional<DateTime> utcNow;
    std::optional<TimeSpan> timeZoneDiff;
};

}

KESTRANE_TYPE(TimeSystem, BaseBehaviour, IInjectable, IDisposable);

DateTime TimeSystem::UtcNow() {
    auto& shot = Services::Get<Timeshot>();
    if (!shot.utcNow) {
        shot.utcNow = DateTime::UtcNow();
    }
    return *shot.utcNow;
}

DateTime TimeSystem::Now() {
    auto& shot = Services::Get<Timeshot>();
    if (!shot.timeZoneDiff) {
        shot.ResetTimeZone();
    }
    // WithKind only relabels the sum, which already has the local reading.
    return (UtcNow() + *shot.timeZoneDiff).WithKind(DateTimeKind::Local);
}

DateTime TimeSystem::Parse(std::string_view text, DateTimeFormat provider, DateTimeKind kind) {
    return DateTime::Parse(text, provider).WithKind(kind);
}

int TimeSystem::Compare(DateTime left, DateTime right) {
    return static_cast<int>(left > right) - static_cast<int>(left < right);
}

std::int64_t TimeSystem::ToMilliseconds(DateTime dateTime) {
    // Integer division drops parts of a millisecond towards zero, so 1.5 before 1970 gives -1.
    return (dateTime - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerMillisecond;
}

DateTime TimeSystem::FromMilliseconds(std::int64_t milliseconds) {
    // Checked before the multiplication below, which a huge count would overflow.
    if (milliseconds < ToMilliseconds(MinValue()) || milliseconds > ToMilliseconds(MaxValue())) {
        throw ArgumentOutOfRangeError("milliseconds");
    }
    return DateTime::UnixEpoch() + TimeSpan(milliseconds * TimeSpan::TicksPerMillisecond);
}

void TimeSystem::InjectDependencies(DependencyContainer& /*container*/) {
    // The newest instance takes the place even when the error is logged.
    if (std::exchange(Services::Get<Timeshot>().instance, this)) {
        Log::Error("There are multiple instances of TimeSystem");
    }
}

void TimeSystem::Dispose() {
    auto& shot = Services::Get<Timeshot>();
    shot.timeZoneDiff.reset();
    shot.instance = nullptr;
}

void TimeSystem::Update() {
    Services::Get<Timeshot>().Release();
}

void TimeSystem::OnApplicationPause(bool isPaused) {
    if (!isPaused) {
        auto& shot = Services::Get<Timeshot>();
        // The zone may have changed in the background.
        shot.ResetTimeZone();
        shot.Release();
    }
}

}
