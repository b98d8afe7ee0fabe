#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Device/DesktopForm.h"

namespace Kestrane::Engine {

enum class HapticKind {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

/// The device's vibration: `Services::Get<IHaptics>()`.
class IHaptics {
public:
    static std::shared_ptr<IHaptics> CreateDefault();

    virtual ~IHaptics() = default;
    virtual bool IsSupported() const = 0;
    virtual void Play(HapticKind kind) = 0;
    /// `fallback` is for devices that cannot play patterns.
    virtual void PlayPattern(const std::string& pattern, HapticKind fallback) = 0;
    virtual void StopAll() = 0;
};

/// A desktop has nothing to shake, so it only announces what it is asked for.
class DesktopHaptics final : public IHaptics {
public:
    bool IsSupported() const override { return _isSupported; }
    void Play(HapticKind kind) override { Played.Raise(kind); }
    void PlayPattern(const std::string& pattern, HapticKind fallback) override {
        PatternPlayed.Raise(pattern, fallback);
    }
    void StopAll() override { Stopped.Raise(); }

    void SetSupported(bool isSupported) { _isSupported = isSupported; }

    Event<HapticKind> Played;
    Event<const std::string&, HapticKind> PatternPlayed;
    Event<> Stopped;

private:
    bool _isSupported = true;
};

inline std::shared_ptr<IHaptics> IHaptics::CreateDefault() {
    return DesktopForm<DesktopHaptics>();
}

}
