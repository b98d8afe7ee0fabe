#pragma once

#include "Core/Base/BaseBehaviour.h"

namespace Kestrane::Core::Runtime::inline Utils {

/// The phone's services behind the studio's plugin. A failure is logged, and a default answer stands.
class PlatformUtils final : public BaseBehaviour {
public:
    static void Describe(Type<PlatformUtils>& type);

    void OpenStorePage() const;
    /// The system's screen of this game's notification settings.
    static void OpenApplicationSettings();
    static std::string GetWiFiSSID();
    static bool IsAutoRotationAllowed();
    static std::string GetCurrentManufacturer();
};

}
