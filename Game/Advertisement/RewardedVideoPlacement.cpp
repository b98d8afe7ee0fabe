/*
 * Creates the controller of a rewarded video, which lines itself up for loading at `Init` and
 * again after each show. The ads manager keeps the queue; the controller only hands itself over.
 */
#include "Game/Advertisement/RewardedVideoPlacement.h"

#include "Game/Advertisement/AdsManager.h"

namespace Kestrane::Game::Runtime::inline Advertisement {

KESTRANE_TYPE(RewardedVideoPlacement, Placement);

std::shared_ptr<Placement::Controller> RewardedVideoPlacement::CreateController(Instantiator& instantiator) {
    return instantiator.InstantiateObject(
        std::make_shared<RewardedVideoPlacementController>(Cast<Placement>(Shared(this))));
}

void RewardedVideoPlacement::RewardedVideoPlacementController::InjectDependenciesInternal(
    DependencyContainer& container) {
    _adsManager = container.Resolve<AdsManager>();
}

void RewardedVideoPlacement::RewardedVideoPlacementController::InitInternal() {
    _adsManager->AddToLoadingQueue(Shared(this));
}

Routine RewardedVideoPlacement::RewardedVideoPlacementController::Load() {
    // There is no network to load from.
    co_await WaitForSeconds(1);
}

// The callback is left uncalled, so the end of the routine means closed, not rewarded.
Routine RewardedVideoPlacement::RewardedVideoPlacementController::Show(Action<> /*rewardReceived*/) {
    // Without a video there is nothing to earn the reward with.
    co_await WaitForSeconds(1);
    // Comes after the wait, so the controller is not queued for loading while it still shows.
    _adsManager->AddToLoadingQueue(Shared(this));
}

}
