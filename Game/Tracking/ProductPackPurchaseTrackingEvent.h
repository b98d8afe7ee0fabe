/*
 * Declares the tracker that turns a bought pack into an analytics event with the pack, its price,
 * the level, the session and two currency amounts. Purchase and currency callbacks feed it, and
 * members carry what they deliver over to the report, whose methods take no arguments. Injection
 * has to come before Init, because the containers and providers are empty references until then.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"

namespace Kestrane::Core::Runtime::inline Inventory {
class CountedItem;
class CountedItemInstance;
class CountedItemInstanceContainer;
class ProductPackInstance;
class ProductPackInstanceContainer;
}
namespace Kestrane::Game::Runtime::inline LocalSession {
class LocalSessionManager;
}

namespace Kestrane::Game::Runtime::inline Tracking {

/// Reports every pack bought, with what the player had of each currency before the latest change.
class ProductPackPurchaseTrackingEvent final : public BaseBehaviour,
                                               public virtual IInjectable,
                                               public virtual IInitable,
                                               public virtual IDisposable {
public:
    static void Describe(Type<ProductPackPurchaseTrackingEvent>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    void OnProductPackPurchased(std::shared_ptr<ProductPackInstance> instance);
    // Takes no pack, so the bought one must already sit in a member when this and the price
    // getters run.
    void TrackEvent();
    /// The item's id, or empty for a free pack.
    std::string GetPriceCurrency() const;
    /// -1 for a free pack.
    int GetPriceValue() const;
    void SubscribeCountedItems();
    void UnSubscribeCountedItems();
    // Both arguments are ints, so a swap would still compile: a change from 120 to 20 arrives as
    // count 20, previousCount 120.
    void OnSoftAmountChanged(int count, int previousCount);
    void OnHardCurrencyAmountChanged(int count, int previousCount);

private:
    std::string _eventName = "ce_purchase";
    std::string _priceCurrencyParamName = "price_currency";
    std::string _priceValueParamName = "price_value";
    std::string _levelNameParamName = "level";
    std::string _softCurrencyParamName = "coins";
    std::string _hardCurrencyParamName = "gems";
    std::string _packParamName = "pack";
    std::string _sessionIdParamName = "session_unique_id";

    Ref<ProductPackInstanceContainer> _productPackInstanceContainer;
    std::shared_ptr<CountedItem> _softCurrency;
    std::shared_ptr<CountedItem> _hardCurrency;
    Ref<ICurrentLevelInfoProvider> _currentLevelInfoProvider;
    Ref<LocalSessionManager> _localSessionManager;
    Ref<CountedItemInstanceContainer> _countedItemInstanceContainer;

    // Shared pointers, so a listed pack stays alive at least until it leaves the list.
    std::vector<std::shared_ptr<ProductPackInstance>> _subscribedPacks;
    std::shared_ptr<CountedItemInstance> _softCurrencyInstance;
    std::shared_ptr<CountedItemInstance> _hardCurrencyInstance;
    // Both amounts read 0 until a first value is stored in them.
    int _softCurrencyCount = 0;
    int _hardCurrencyCount = 0;
    std::shared_ptr<ProductPackInstance> _purchasedPack;
};

}
