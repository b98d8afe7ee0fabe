/*
 * Reports the purchase of a product pack with its price, the current level, the session and the
 * player's two currency amounts. Init attaches a handler to the existing packs and to both
 * currencies, and Dispose undoes this. A purchase stores its pack and calls TrackEvent, whose
 * price helpers read that stored pack. The currency handlers keep the amounts from before the
 * latest change, so a report shows what the player had before a payment that was already taken.
 */
#include "Game/Tracking/ProductPackPurchaseTrackingEvent.h"

#include "Core/Inventory/ProductPack.h"
#include "Engine/Device/AnalyticsService.h"
#include "Game/LocalSession/LocalSessionManager.h"
#include "Match3/Levels/Level.h"

namespace Kestrane::Game::Runtime::inline Tracking {

KESTRANE_TYPE(ProductPackPurchaseTrackingEvent);

void ProductPackPurchaseTrackingEvent::Describe(Type<ProductPackPurchaseTrackingEvent>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>()
        .Field("_eventName", &ProductPackPurchaseTrackingEvent::_eventName)
        .Field("_priceCurrencyParamName", &ProductPackPurchaseTrackingEvent::_priceCurrencyParamName)
        .Field("_priceValueParamName", &ProductPackPurchaseTrackingEvent::_priceValueParamName)
        .Field("_levelNameParamName", &ProductPackPurchaseTrackingEvent::_levelNameParamName)
        .Field("_softCurrencyParamName", &ProductPackPurchaseTrackingEvent::_softCurrencyParamName)
        .Field("_hardCurrencyParamName", &ProductPackPurchaseTrackingEvent::_hardCurrencyParamName)
        .Field("_packParamName", &ProductPackPurchaseTrackingEvent::_packParamName)
        .Field("_sessionIdParamName", &ProductPackPurchaseTrackingEvent::_sessionIdParamName);
}

void ProductPackPurchaseTrackingEvent::InjectDependencies(DependencyContainer& container) {
    _productPackInstanceContainer = container.Resolve<ProductPackInstanceContainer>();
    _softCurrency = container.Resolve<CountedItem>("SoftCurrency");
    _hardCurrency = container.Resolve<CountedItem>("HardCurrency");
    _currentLevelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
    _localSessionManager = container.Resolve<LocalSessionManager>();
    _countedItemInstanceContainer = container.Resolve<CountedItemInstanceContainer>();
}

void ProductPackPurchaseTrackingEvent::Init() {
    // Only the packs made by now are followed.
    _subscribedPacks = _productPackInstanceContainer->GetInstances();
    // The list is a member so that Dispose detaches from exactly these packs, whatever the
    // container holds by then.
    for (const std::shared_ptr<ProductPackInstance>& pack : _subscribedPacks) {
        pack->Purchased += {this, &ProductPackPurchaseTrackingEvent::OnProductPackPurchased};
    }
    SubscribeCountedItems();
}

void ProductPackPurchaseTrackingEvent::Dispose() {
    // The exchange empties the member and leaves the loop with its own list, so a second Dispose
    // finds no packs. That list also keeps the packs alive while the handlers are removed.
    for (const std::shared_ptr<ProductPackInstance>& pack : std::exchange(_subscribedPacks, {})) {
        pack->Purchased -= {this, &ProductPackPurchaseTrackingEvent::OnProductPackPurchased};
    }
    UnSubscribeCountedItems();
}

void ProductPackPurchaseTrackingEvent::OnProductPackPurchased(std::shared_ptr<ProductPackInstance> instance) {
    // Has to be set before TrackEvent, which requires it. It stays set afterwards, until the next
    // purchase replaces it.
    _purchasedPack = std::move(instance);
    TrackEvent();
}

void ProductPackPurchaseTrackingEvent::TrackEvent() {
    AnalyticsParameters parameters;
    parameters.Add(_priceCurrencyParamName, GetPriceCurrency());
    parameters.Add(_priceValueParamName, GetPriceValue());
    parameters.Add(_levelNameParamName, _currentLevelInfoProvider->CurrentLevel().Name());
    // Both amounts come from the stored fields and not from the live instances, which may already
    // reflect the purchase.
    parameters.Add(_softCurrencyParamName, _softCurrencyCount);
    parameters.Add(_hardCurrencyParamName, _hardCurrencyCount);
    parameters.Add(_packParamName, Required(_purchasedPack).GetProductPack()->Name());
    parameters.Add(_sessionIdParamName, _localSessionManager->GUID());
    Services::Get<IAnalyticsService>().CustomEvent(_eventName, parameters);
}

std::string ProductPackPurchaseTrackingEvent::GetPriceCurrency() const {
    const std::shared_ptr<Price>& price = Required(_purchasedPack).GetProductPack()->GetPrice();
    // A pack without a price yields an empty currency id, but a price that lacks an item is not
    // accepted.
    return price ? Required(price->Item()).Id() : std::string();
}

int ProductPackPurchaseTrackingEvent::GetPriceValue() const {
    const std::shared_ptr<Price>& price = Required(_purchasedPack).GetProductPack()->GetPrice();
    // -1 marks a pack without a price, which keeps it apart from a price whose count is 0.
    return price ? price->Count() : -1;
}

void ProductPackPurchaseTrackingEvent::SubscribeCountedItems() {
    // The instances are kept so that the handlers can later be removed from the same objects they
    // were added to.
    _softCurrencyInstance = _countedItemInstanceContainer->GetInstance(_softCurrency);
    _hardCurrencyInstance = _countedItemInstanceContainer->GetInstance(_hardCurrency);
    _softCurrencyInstance->CountChanged += {this, &ProductPackPurchaseTrackingEvent::OnSoftAmountChanged};
    _hardCurrencyInstance->CountChanged += {this, &ProductPackPurchaseTrackingEvent::OnHardCurrencyAmountChanged};
    // Gives the reports a starting value: until a currency first changes, its current amount is
    // sent.
    _softCurrencyCount = _softCurrencyInstance->Count();
    _hardCurrencyCount = _hardCurrencyInstance->Count();
}

void ProductPackPurchaseTrackingEvent::UnSubscribeCountedItems() {
    // Clearing the member while taking its value makes a repeated call harmless, and the null test
    // covers a Dispose without a prior Init. The local pointer holds the instance until the
    // handler is off.
    if (const auto soft = std::exchange(_softCurrencyInstance, nullptr)) {
        soft->CountChanged -= {this, &ProductPackPurchaseTrackingEvent::OnSoftAmountChanged};
    }
    if (const auto hard = std::exchange(_hardCurrencyInstance, nullptr)) {
        hard->CountChanged -= {this, &ProductPackPurchaseTrackingEvent::OnHardCurrencyAmountChanged};
    }
}

void ProductPackPurchaseTrackingEvent::OnSoftAmountChanged(int /*count*/, int previousCount) {
    // If the count goes from 500 to 300, a purchase reported next carries 500. If it then rises to
    // 800, the stored amount becomes 300.
    _softCurrencyCount = previousCount;
}

void ProductPackPurchaseTrackingEvent::OnHardCurrencyAmountChanged(int /*count*/, int previousCount) {
    // Kept apart from the soft amount, so a change in one currency leaves the other's stored value
    // as it was.
    _hardCurrencyCount = previousCount;
}

}
