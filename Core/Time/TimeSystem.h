#pragma once

#include "Core/Base/BaseBehaviour.h"
#include "Core/DependencyInjection/IInjectable.h"
#include "Core/ObjectLifetime/IDisposable.h"
#include "Engine/Time/DateTime.h"

namespace Kestrane::Core::Runtime::inline Time {

/// The wall clock. Every reader within a frame sees the same instant; the one component lets it move on.
class TimeSystem final : public BaseBehaviour, public virtual IInjectable, public virtual IDisposable {
public:
    static DateTime UtcNow();
    /// By the time zone as it was at the first reading, or when the game last came back from the background.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    static DateTime MinValue() { return DateTime::MinValue(); }
    static DateTime MaxValue() { return DateTime::MaxValue(); }
    static DateTime MinValueUtc() { return MinValue().WithKind(DateTimeKind::Utc); }

    /// In the game's own format, unmarked.
    static DateTime Parse(std::string_view text) { return DateTime::Parse(text); }
    static DateTime Parse(std::string_view text, DateTimeFormat provider, DateTimeStyles styles) {
        return DateTime::Parse(text, provider, styles);
    }
    /// These mark the reading with `kind`, without shifting it.
    static DateTime Parse(std::string_view text, DateTimeKind kind) { return Parse(text, {}, kind); }
    static DateTime Parse(std::string_view text, DateTimeFormat provider, DateTimeKind kind);
    static int Compare(DateTime left, DateTime right);
    /// Since the start of 1970.
    static std::int64_t ToMilliseconds(DateTime dateTime);
    static DateTime FromMilliseconds(std::int64_t milliseconds);

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override;

private:
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
};

}
