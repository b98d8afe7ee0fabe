/*
 * Shows the fallback offer as a popup and tells the caller when it has closed. The asset holds the
 * popup's scene and creates instances; an instance gets the popup system by injection, which must
 * precede ShowOffer.
 */
#include "Game/UI/FallbackOfferControllerDefault.h"

#include "Core/Popups/PopupSystem.h"

namespace Kestrane::Game::Runtime::inline UI {

KESTRANE_TYPE(FallbackOfferControllerDefault);
KESTRANE_TYPE(FallbackOfferControllerDefault::InstanceConcrete, FallbackOfferController::Instance, IInjectable);

void FallbackOfferControllerDefault::Describe(Type<FallbackOfferControllerDefault>& type) {
    type.Is<FallbackOfferController>().Field("_offerPopup", &FallbackOfferControllerDefault::_offerPopup);
}

std::shared_ptr<FallbackOfferController::Instance> FallbackOfferControllerDefault::CreateInstance(
    Instantiator& instantiator) {
    // The instance shares ownership of the asset, whose _offerPopup it reads later.
    return instantiator.InstantiateObject(std::make_shared<InstanceConcrete>(Shared(this)));
}

void FallbackOfferControllerDefault::InstanceConcrete::InjectDependencies(DependencyContainer& container) {
    _popupSystem = container.Resolve<PopupSystem>();
}

void FallbackOfferControllerDefault::InstanceConcrete::ShowOffer(Action<> onFinish) {
    _popupSystem->StartRoutine(ShowOfferRoutine(std::move(onFinish)));
}

// The callback is taken by value so that the coroutine owns it across the wait; a reference could
// dangle once ShowOffer returns.
Routine FallbackOfferControllerDefault::InstanceConcrete::ShowOfferRoutine(Action<> onFinish) {
    // The caller may drop the offer while it shows.
    const std::shared_ptr<InstanceConcrete> self = Shared(this);
    co_await _popupSystem->ShowPopupWaitUntilHidden(_asset->_offerPopup);
    // An empty callback is allowed.
    if (onFinish) {
        onFinish();
    }
}

}
