#pragma once

#include "Core/Inventory/CountedItem.h"
#include "Core/Inventory/FallbackOfferController.h"

namespace Kestrane::Core::Runtime::inline Inventory {

class Price;

/// A price that can be paid from the player's items.
class PriceInstance final : public Object, public virtual IInjectable, public virtual IInitable {
public:
    static void Describe(Type<PriceInstance>& type);

    explicit PriceInstance(std::shared_ptr<Price> price) : _price(std::move(price)) {}

    const std::shared_ptr<Price>& GetPrice() const { return _price; }
    int Count() const;
    const std::shared_ptr<CountedItem>& Item() const;

    bool CanBePayed() const;
    /// Raises `Payed` or `PaymentFailed`. It never shows the offer by itself.
    void Pay();
    /// Only for a price that has an offer.
    void ShowFallbackOffer(Action<> onFinish);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;

    Event<> Payed;
    Event<> PaymentFailed;

private:
    std::shared_ptr<Price> _price;
    Ref<CountedItemInstanceContainer> _countedItemInstanceContainer;
    Ref<Instantiator> _instantiator;
    std::shared_ptr<CountedItem::Instance> _countedItemInstance;
    /// The latest offer has no other owner while it is on show.
    std::shared_ptr<FallbackOfferController::Instance> _offer;
};

/// Spends a counted item when it is paid.
class Price final : public BaseScriptableObject, public IInstanceFactory<PriceInstance> {
public:
    using Instance = PriceInstance;

    static void Describe(Type<Price>& type);

    const std::shared_ptr<CountedItem>& Item() const { return _item; }
    int Count() const { return _count; }
    const std::shared_ptr<FallbackOfferController>& GetFallbackOfferController() const {
        return _fallbackOfferController;
    }

    std::shared_ptr<Instance> CreateInstance(Instantiator& instantiator) override;

private:
    std::shared_ptr<CountedItem> _item;
    int _count = 1;
    std::shared_ptr<FallbackOfferController> _fallbackOfferController;
};

class PriceInstanceContainer final : public ScriptableInstanceContainer<Price::Instance> {};

}
