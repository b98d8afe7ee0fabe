/*
 * Pays a price by spending from the instance of its counted item, and reports the outcome through
 * events. Init looks that instance up, so it must run before CanBePayed or Pay. The amount and the
 * item are read from the price asset at each call.
 */
#include "Core/Inventory/Price.h"

namespace Kestrane::Core::Runtime::inline Inventory {

KESTRANE_TYPE(Price);
KESTRANE_TYPE(PriceInstance);
KESTRANE_TYPE(PriceInstanceContainer, ScriptableInstanceContainer<Price::Instance>);

void PriceInstance::Describe(Type<PriceInstance>& type) {
    type.Is<IInjectable, IInitable>().Property("Item", &PriceInstance::Item).Property("Count", &PriceInstance::Count);
}

int PriceInstance::Count() const {
    return _price->Count();
}

const std::shared_ptr<CountedItem>& PriceInstance::Item() const {
    return _price->Item();
}

bool PriceInstance::CanBePayed() const {
    return Required(_countedItemInstance).IsSpendingPossible(Count());
}

void PriceInstance::Pay() {
    // A handler may drop the last outside reference to this price, so this one keeps it alive
    // until the event has been raised.
    const auto self = Shared(this);
    (Required(_countedItemInstance).TrySpend(Count()) ? Payed : PaymentFailed).Raise();
}

void PriceInstance::ShowFallbackOffer(Action<> onFinish) {
    const auto offer = Required(_price->GetFallbackOfferController()).CreateInstance(*_instantiator);
    // Stored before the offer is shown, so it has an owner from the start. The local pointer still
    // holds it if a nested call replaces _offer during ShowOffer.
    _offer = offer;
    Required(offer).ShowOffer(std::move(onFinish));
}

void PriceInstance::InjectDependencies(DependencyContainer& container) {
    _countedItemInstanceContainer = container.Resolve<CountedItemInstanceContainer>();
    _instantiator = container.Resolve<Instantiator>();
}

void PriceInstance::Init() {
    _countedItemInstance = _countedItemInstanceContainer->GetInstance(Item());
}

void Price::Describe(Type<Price>& type) {
    type.Is<BaseScriptableObject, IInstanceFactory<Instance>>()
        .Field("_item", &Price::_item)
        .Field("_count", &Price::_count)
        .Field("_fallbackOfferController", &Price::_fallbackOfferController);
}

std::shared_ptr<Price::Instance> Price::CreateInstance(Instantiator& instantiator) {
    return instantiator.InstantiateObject(std::make_shared<Instance>(Shared(this)));
}

}
