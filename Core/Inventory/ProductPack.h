#pragma once

#include "Core/Inventory/Price.h"
#include "Core/Inventory/Reward.h"

namespace Kestrane::Core::Runtime::inline Inventory {

/// A pack that can be bought or given. Its rewards announce themselves first, and are added only once every listener
/// that held the giving back has let go.
class ProductPackInstance final : public Object,
                                  public virtual IInjectable,
                                  public virtual IInitable,
                                  public virtual IDisposable {
public:
    static void Describe(Type<ProductPackInstance>& type);

    explicit ProductPackInstance(std::shared_ptr<ProductPack> productPack) : _productPack(std::move(productPack)) {}

    const std::shared_ptr<ProductPack>& GetProductPack() const { return _productPack; }
    /// Shared with every other user of the same reward assets.
    const std::vector<std::shared_ptr<Reward::Instance>>& Rewards() const { return _rewards; }
    /// The pack's own; null for a free pack.
    const std::shared_ptr<Price::Instance>& GetPrice() const { return _price; }

    bool CanBePayed() const { return !_price || _price->CanBePayed(); }
    void Purchase();
    void GiveForFree();

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    // An exception from a handler of either is logged.
    Event<std::shared_ptr<ProductPackInstance>> Given;
    /// A price has been paid. It follows `Given`, unless the giving is held back.
    Event<std::shared_ptr<ProductPackInstance>> Purchased;

private:
    void OnPricePayed();
    void Give();

    std::shared_ptr<ProductPack> _productPack;
    std::vector<std::shared_ptr<Reward::Instance>> _rewards;
    std::shared_ptr<Price::Instance> _price;
    Ref<RewardInstanceContainer> _rewardInstanceContainer;
    Ref<Instantiator> _instantiator;
};

/// A bundle of rewards with an optional price.
class ProductPack final : public BaseScriptableObject, public IInstanceFactory<ProductPackInstance> {
public:
    using Instance = ProductPackInstance;

    static void Describe(Type<ProductPack>& type);

    const std::vector<std::shared_ptr<Reward>>& Rewards() const { return _rewards; }
    const std::shared_ptr<Price>& GetPrice() const { return _price; }

    std::shared_ptr<Instance> CreateInstance(Instantiator& instantiator) override;

private:
    std::vector<std::shared_ptr<Reward>> _rewards;
    std::shared_ptr<Price> _price;
};

class ProductPackInstanceContainer final : public ScriptableInstanceContainer<ProductPack::Instance> {};

}
