/*
 * Turns each return of focus into one attempt at an interstitial, with the ads manager answering
 * the checks and `LaunchAds` also callable by its described name.
 */
#include "Game/Advertisement/InterstitialAdShowerOnFocus.h"

#include "Game/Advertisement/AdsManager.h"

namespace Kestrane::Game::Runtime::inline Advertisement {

KESTRANE_TYPE(InterstitialAdShowerOnFocus);

void InterstitialAdShowerOnFocus::Describe(Type<InterstitialAdShowerOnFocus>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_placement", &InterstitialAdShowerOnFocus::_placement)
        .Method("LaunchAds", &InterstitialAdShowerOnFocus::LaunchAds);
}

void InterstitialAdShowerOnFocus::InjectDependencies(DependencyContainer& container) {
    _adsManager = container.Resolve<AdsManager>();
}

void InterstitialAdShowerOnFocus::LaunchAds() {
    // All three answers must be yes, and `&&` stops at the first no. A refusal is silent and
    // nothing is remembered, so the next focus asks again from the start.
    if (_adsManager->IsInterstitialAvailable(_placement) && _adsManager->LevelForSessionAdLaunchCompleted() &&
        _adsManager->SessionAdCanBeShowed()) {
        _adsManager->ShowInterstitial(_placement);
    }
}

void InterstitialAdShowerOnFocus::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        LaunchAds();
    }
}

}
