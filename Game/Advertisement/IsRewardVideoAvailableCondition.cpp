/*
 * Answers an activity condition by asking the ads manager about one placement. No answer is stored
 * and the event carries no value, so a listener learns the new state by calling `ShouldBeActive`
 * again.
 */
#include "Game/Advertisement/IsRewardVideoAvailableCondition.h"

#include "Game/Advertisement/AdsManager.h"

namespace Kestrane::Game::Runtime::inline Conditions {

KESTRANE_TYPE(IsRewardVideoAvailableCondition);

void IsRewardVideoAvailableCondition::Describe(Type<IsRewardVideoAvailableCondition>& type) {
    type.Is<BaseBehaviour, IActivityCondition, IInjectable>()
        .Field("_placement", &IsRewardVideoAvailableCondition::_placement)
        .Method("CheckCondition", &IsRewardVideoAvailableCondition::CheckCondition);
}

void IsRewardVideoAvailableCondition::InjectDependencies(DependencyContainer& container) {
    _adsManager = container.Resolve<AdsManager>();
}

bool IsRewardVideoAvailableCondition::ShouldBeActive() const {
    // Needs the injected manager, so it must not be asked before `InjectDependencies` has run.
    return _adsManager->IsRewardedAvailable(_placement);
}

void IsRewardVideoAvailableCondition::CheckCondition() {
    ShouldBeActiveChanged.Raise();
}

}
