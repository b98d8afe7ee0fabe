/*
 * Sends one analytics event from Awake, made of network type, time zone, build version, screen
 * diagonal, device identifier, culture name and session id. The static helpers work out the values
 * that need some conversion, and the rest are read straight from the services. The parameter names
 * are described fields, so they can differ from the defaults in the header. InjectDependencies has
 * to run before Awake, which reads the session manager.
 */
#include "Game/Tracking/ApplicationLaunchTracking.h"

#include "Engine/Device/AnalyticsService.h"
#include "Engine/Device/BuildFacts.h"
#include "Engine/Device/Device.h"
#include "Engine/Device/DeviceFacts.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Time/SystemClock.h"
#include "Game/LocalSession/LocalSessionManager.h"

#include <fmt/format.h>

namespace Kestrane::Game::Runtime::inline Tracking {

KESTRANE_TYPE(ApplicationLaunchTracking);

void ApplicationLaunchTracking::Describe(Type<ApplicationLaunchTracking>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_eventName", &ApplicationLaunchTracking::_eventName)
        .Field("_networkTypeParamName", &ApplicationLaunchTracking::_networkTypeParamName)
        .Field("_timeZoneParamName", &ApplicationLaunchTracking::_timeZoneParamName)
        .Field("_versionParamName", &ApplicationLaunchTracking::_versionParamName)
        .Field("_screenDiagonalParamName", &ApplicationLaunchTracking::_screenDiagonalParamName)
        .Field("_udidParamName", &ApplicationLaunchTracking::_udidParamName)
        .Field("_countryCodeParamName", &ApplicationLaunchTracking::_countryCodeParamName)
        .Field("_sessionIdParamName", &ApplicationLaunchTracking::_sessionIdParamName);
}

void ApplicationLaunchTracking::InjectDependencies(DependencyContainer& container) {
    _localSessionManager = container.Resolve<LocalSessionManager>();
}

std::string ApplicationLaunchTracking::GetNetworkType() {
    // The returned words are the values that reach analytics, so changing one splits the reported
    // data between old and new spellings.
    switch (Services::Get<IDevice>().Reachability()) {
        case NetworkReachability::NotReachable: return "none";
        case NetworkReachability::ReachableViaCarrierDataNetwork: return "3g/4g/5g";
        case NetworkReachability::ReachableViaLocalAreaNetwork: return "wi-fi";
    }
    // Reached just when the service returns a value outside the three cases; the parameter is then
    // sent as empty text.
    return {};
}

std::string ApplicationLaunchTracking::GetTimeZone() {
    return Services::Get<SystemClock>().BaseUtcOffset().ToString();
}

float ApplicationLaunchTracking::GetScreenDiagonal() {
    const float dpi = Screen::Dpi();
    // Written as a negated comparison so that NaN is caught along with zero and negative
    // densities, before the division below.
    if (!(dpi > 0)) {
        return 0;
    }
    const int width = Screen::Width();
    const int height = Screen::Height();
    // Pythagoras in pixels, then divided by pixels per inch: 1200 by 1600 at 400 dpi gives 2000 /
    // 400 = 5.
    return std::sqrt(static_cast<float>(width * width + height * height)) / dpi;
}

void ApplicationLaunchTracking::Awake() {
    const std::string networkType = GetNetworkType();
    const std::string timeZone = GetTimeZone();
    const std::string version = Services::Get<BuildFacts>().version;
    // The diagonal goes out as text, not as a number, so an unknown density is reported as a
    // formatted zero.
    const std::string diagonal = fmt::format("{0}", GetScreenDiagonal());
    const std::string udid = Services::Get<IDevice>().UniqueIdentifier();
    const std::string country = Services::Get<DeviceFacts>().cultureName;

    AnalyticsParameters parameters;
    parameters.Add(_networkTypeParamName, networkType);
    parameters.Add(_timeZoneParamName, timeZone);
    parameters.Add(_versionParamName, version);
    parameters.Add(_screenDiagonalParamName, diagonal);
    parameters.Add(_udidParamName, udid);
    parameters.Add(_countryCodeParamName, country);
    parameters.Add(_sessionIdParamName, _localSessionManager->GUID());
    Services::Get<IAnalyticsService>().CustomEvent(_eventName, parameters);
}

}
