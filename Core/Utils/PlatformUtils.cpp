/*
 * Answers questions about the device and opens system pages by passing the calls on to the studio
 * plugin. Each call runs inside `Log::Guard`. The getters set a fallback before it, which is what
 * they return unless the guarded code assigns another value.
 */
#include "Core/Utils/PlatformUtils.h"

#include "Engine/Device/BuildFacts.h"
#include "Engine/Device/StudioPlugin.h"
#include "Engine/Strings/Regex.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline Utils {

namespace {

constexpr std::string_view StoreLinkPrefix = "market://details?id=";
constexpr std::string_view StoreWebLinkPrefix = "https://store.kestrane.example/store/apps/details?id=";

}

KESTRANE_TYPE(PlatformUtils);

void PlatformUtils::Describe(Type<PlatformUtils>& type) {
    type.Is<BaseBehaviour>().Method("OpenStorePage", &PlatformUtils::OpenStorePage);
}

void PlatformUtils::OpenStorePage() const {
    Log::Guard(this, [] {
        const std::string& id = Services::Get<BuildFacts>().applicationId;
        // Both links carry the same application id, one in the store's own scheme and one for the
        // web.
        Services::Get<IStudioPlugin>().OpenStorePage(std::string(StoreLinkPrefix) + id,
                                                     std::string(StoreWebLinkPrefix) + id);
    });
}

void PlatformUtils::OpenApplicationSettings() {
    // The page asked for is the one with the notification settings.
    Log::Guard(nullptr, [] { Services::Get<IStudioPlugin>().OpenNotificationSettings(); });
}

std::string PlatformUtils::GetWiFiSSID() {
    std::string name;
    Log::Guard(nullptr,
               [&] { name = Regex("\"(.*?)\"").ReplaceWithGroup(Services::Get<IStudioPlugin>().GetWiFiSSID(), 1); });
    return name;
}

bool PlatformUtils::IsAutoRotationAllowed() {
    // Starts as allowed, so only a reported 0 turns the answer to false.
    int setting = 1;
    Log::Guard(nullptr, [&] {
        setting = Services::Get<IStudioPlugin>().GetAutorotateSetting();
        Log::Info(fmt::format("[ANDROID][AndroidAutoRotationLockWorkaround] - is allowed setting: {}", setting));
    });
    return setting != 0;
}

std::string PlatformUtils::GetCurrentManufacturer() {
    // The caller gets this word, not an empty string, when no manufacturer could be read.
    std::string manufacturer = "unknown";
    Log::Guard(nullptr, [&] {
        manufacturer = Services::Get<IStudioPlugin>().GetManufacturer();
        Log::Info("[ANDROID][DeviceInfo] - current manufacturer of device is: " + manufacturer);
    });
    return manufacturer;
}

}
