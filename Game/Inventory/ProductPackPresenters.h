#pragma once

#include "Core/Core.h"
#include "Core/Inventory/ProductPack.h"
#include "Core/Presenters/PresenterProxy.h"

namespace Kestrane::Game::Runtime::inline Inventory {

/// The pack's shared instance.
class ProductPackInstanceProxy final : public PresenterProxy<ProductPack, ProductPack::Instance>,
                                       public virtual IInjectable {
public:
    static void Describe(Type<ProductPackInstanceProxy>& type);

    void InjectDependencies(DependencyContainer& container) override;

protected:
    std::shared_ptr<ProductPack::Instance> TargetModel() const override;

private:
    Ref<ProductPackInstanceContainer> _instanceContainer;
};

/// The price of the pack's shared instance; nothing for a free pack.
class ProductPackPricePresenterProxy final : public PresenterProxy<ProductPack, Price::Instance>,
                                             public virtual IInjectable {
public:
    static void Describe(Type<ProductPackPricePresenterProxy>& type);

    void InjectDependencies(DependencyContainer& container) override;

protected:
    std::shared_ptr<Price::Instance> TargetModel() const override;

private:
    Ref<ProductPackInstanceContainer> _instanceContainer;
};

/// The rewards of the pack's shared instance, as one collection.
class ProductPackRewardsPresenterProxy final : public PresenterProxy<ProductPack, RewardInstanceCollection>,
                                               public virtual IInjectable {
public:
    static void Describe(Type<ProductPackRewardsPresenterProxy>& type);

    void InjectDependencies(DependencyContainer& container) override;

protected:
    /// The same pack counts as new while its instance's rewards differ from those taken.
    bool ModelsCompare(const std::shared_ptr<ProductPack>& model) const override;
    void OnModelAttached() override;
    std::shared_ptr<RewardInstanceCollection> TargetModel() const override;

private:
    Ref<ProductPackInstanceContainer> _instanceContainer;
    std::vector<std::shared_ptr<Reward::Instance>> _rewards;
    bool _hasTakenRewards = false;
};

/// One reward of a pack's instance, by its place; the place must be in the list.
class ProductPackSingleRewardProxy final : public PresenterProxy<ProductPack::Instance, Reward::Instance> {
public:
    static void Describe(Type<ProductPackSingleRewardProxy>& type);

protected:
    std::shared_ptr<Reward::Instance> TargetModel() const override;

private:
    int _rewardIndex = 0;
};

}
