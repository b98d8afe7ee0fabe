#pragma once

#include "Core/Core.h"

namespace Kestrane::Game::Runtime::inline Advertisement {

class AdsManager;
class InterstitialPlacement;

/// Shows the session interstitial when the player comes back to the game, once they have played far enough.
class InterstitialAdShowerOnFocus final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<InterstitialAdShowerOnFocus>& type);

    void InjectDependencies(DependencyContainer& container) override;

    void LaunchAds();

private:
    void OnApplicationFocus(bool hasFocus) override;

    std::shared_ptr<InterstitialPlacement> _placement;
    Ref<AdsManager> _adsManager;
};

}
