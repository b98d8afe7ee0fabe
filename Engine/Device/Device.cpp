/*
 * Answers questions about the running machine from SDL, the network interface list, the
 * preferences and the file system. The only values held here are the two that callers set, the
 * simulated reachability and the sleep timeout; the rest is looked up on each call.
 */
#include "Engine/Device/Device.h"

#include "Engine/Device/DesktopForm.h"
#include "Engine/Files/DataFolder.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/Preferences.h"
#include "Engine/Strings/Guid.h"

#include <SDL2/SDL_power.h>
#include <SDL2/SDL_video.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace Kestrane::Engine {
namespace {

bool HasRunningNetworkInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return false;
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // Loopback normally runs even on a machine that is offline, so counting it would report a
        // network there.
        if ((entry->ifa_flags & IFF_RUNNING) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0) {
            return true;
        }
    }
    return false;
}

}

std::shared_ptr<IDevice> IDevice::CreateDefault() {
    return DesktopForm<DesktopDevice>();
}

std::string DesktopDevice::UniqueIdentifier() const {
    const std::string key = "InstallationId";
    auto& preferences = Services::Get<Preferences>();
    // An empty value counts as missing: the first call makes and stores an identifier, and later
    // calls return that one.
    if (preferences.GetString(key).empty()) {
        preferences.SetString(key, Guid::New());
    }
    return preferences.GetString(key);
}

NetworkReachability DesktopDevice::Reachability() const {
    if (_simulatedReachability) {
        return *_simulatedReachability;
    }
    // Carrier data is never detected here, only simulated.
    return HasRunningNetworkInterface() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                        : NetworkReachability::NotReachable;
}

float DesktopDevice::BatteryLevel() const {
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    // SDL leaves a negative percentage when it can't tell or there is no battery; 57 becomes 0.57.
    return percent < 0 ? -1 : static_cast<float>(percent) / 100;
}

BatteryStatus DesktopDevice::GetBatteryStatus() const {
    switch (SDL_GetPowerInfo(nullptr, nullptr)) {
        case SDL_POWERSTATE_ON_BATTERY: return BatteryStatus::Discharging;
        case SDL_POWERSTATE_CHARGING: return BatteryStatus::Charging;
        case SDL_POWERSTATE_CHARGED: return BatteryStatus::Full;
        default: return BatteryStatus::Unknown;
    }
}

std::int64_t DesktopDevice::FreeDiskMegabytes() const {
    // Each division rounds down, so 1,572,864 bytes count as 1 megabyte.
    return FileSystem::FreeSpace(DataFolder::Path()) / 1024 / 1024;
}

void DesktopDevice::SetSleepTimeout(int timeout) {
    _sleepTimeout = timeout;
    // Any value but `NeverSleep` lets the screen saver run; the number itself is only kept for
    // `SleepTimeout`.
    timeout == NeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}
