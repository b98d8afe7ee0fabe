#pragma once

#include "Core/Core.h"

namespace Kestrane::Game::Runtime::inline LocalSession {
class LocalSessionManager;
}

namespace Kestrane::Game::Runtime::inline Tracking {

/// Reports the launch of the game, with what is known of the device, once each time it is made.
class ApplicationLaunchTracking final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<ApplicationLaunchTracking>& type);

    void InjectDependencies(DependencyContainer& container) override;

    static std::string GetNetworkType();
    /// The zone's offset without summer time, as "03:00:00" or "-05:00:00".
    static std::string GetTimeZone();
    /// In inches; 0 where the screen's density is not known.
    static float GetScreenDiagonal();

private:
    void Awake() override;

    std::string _eventName = "ce_app_launch";
    std::string _networkTypeParamName = "internet_mode";
    std::string _timeZoneParamName = "time_zone";
    std::string _versionParamName = "version";
    std::string _screenDiagonalParamName = "diagonal";
    std::string _udidParamName = "UDID";
    std::string _countryCodeParamName = "country";
    std::string _sessionIdParamName = "session_unique_id";

    Ref<LocalSessionManager> _localSessionManager;
};

}
