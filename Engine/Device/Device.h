#pragma once

#include "Engine/Base/Services.h"

#include <optional>
#include <string>

namespace Kestrane::Engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

/// The device's changing state: `Services::Get<IDevice>()`.
class IDevice {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSleepTimeout = -2;

    static std::shared_ptr<IDevice> CreateDefault();

    virtual ~IDevice() = default;
    /// Random, and made for this installation; it says nothing about the machine.
    virtual std::string UniqueIdentifier() const = 0;
    /// Whether there is a network at all. No server is asked.
    virtual NetworkReachability Reachability() const = 0;
    /// From 0 to 1; -1 without a battery.
    virtual float BatteryLevel() const = 0;
    virtual BatteryStatus GetBatteryStatus() const = 0;
    /// On the disk that holds the data folder.
    virtual std::int64_t FreeDiskMegabytes() const = 0;
    virtual int SleepTimeout() const = 0;
    virtual void SetSleepTimeout(int timeout) = 0;
};

class DesktopDevice final : public IDevice {
public:
    std::string UniqueIdentifier() const override;
    NetworkReachability Reachability() const override;
    float BatteryLevel() const override;
    BatteryStatus GetBatteryStatus() const override;
    std::int64_t FreeDiskMegabytes() const override;
    int SleepTimeout() const override { return _sleepTimeout; }
    void SetSleepTimeout(int timeout) override;

    /// Reports this from now on, whatever the machine's network does.
    void SimulateReachability(NetworkReachability reachability) { _simulatedReachability = reachability; }

private:
    std::optional<NetworkReachability> _simulatedReachability;
    int _sleepTimeout = SystemSleepTimeout;
};

}
