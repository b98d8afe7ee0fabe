/*
 * Creates the controller of an interstitial and passes it through the ads manager's loading queue:
 * it enters once at `Init`, and once more after each show.
 */
#include "Game/Advertisement/InterstitialPlacement.h"

#include "Game/Advertisement/AdsManager.h"

namespace Kestrane::Game::Runtime::inline Advertisement {

KESTRANE_TYPE(InterstitialPlacement, Placement);

std::shared_ptr<Placement::Controller> InterstitialPlacement::CreateController(Instantiator& instantiator) {
    return instantiator.InstantiateObject(
        std::make_shared<InterstitialPlacementController>(Cast<Placement>(Shared(this))));
}

void InterstitialPlacement::InterstitialPlacementController::InjectDependenciesInternal(
    DependencyContainer& container) {
    _adsManager = container.Resolve<AdsManager>();
}

void InterstitialPlacement::InterstitialPlacementController::InitInternal() {
    // Injection has to come first, since this uses the manager it resolved.
    _adsManager->AddToLoadingQueue(Shared(this));
}

Routine InterstitialPlacement::InterstitialPlacementController::Load() {
    // There is no network to load from.
    co_await WaitForSeconds(1);
}

Routine InterstitialPlacement::InterstitialPlacementController::Show() {
    co_await WaitForSeconds(1);
    // Queued again only after the wait, so a fresh load can follow each show.
    _adsManager->AddToLoadingQueue(Shared(this));
}

}
