#pragma once

#include "Core/Activity/IActivityCondition.h"
#include "Core/Core.h"

namespace Kestrane::Game::Runtime::inline Advertisement {
class AdsManager;
class RewardedVideoPlacement;
}

namespace Kestrane::Game::Runtime::inline Conditions {

/// Holds while a rewarded video can be shown. It cannot tell when that changes: scene events call `CheckCondition`.
class IsRewardVideoAvailableCondition final : public BaseBehaviour,
                                              public IActivityCondition,
                                              public virtual IInjectable {
public:
    static void Describe(Type<IsRewardVideoAvailableCondition>& type);

    void InjectDependencies(DependencyContainer& container) override;
    bool ShouldBeActive() const override;
    /// Lets the listeners ask again.
    void CheckCondition();

private:
    std::shared_ptr<RewardedVideoPlacement> _placement;
    Ref<AdsManager> _adsManager;
};

}
