/*
 * Gives a pack's rewards, after payment if the pack has a price. Purchase pays, the price's Payed
 * event leads to OnPricePayed, and that starts the same giving as for a free pack. GiveForFree
 * lets the rewards announce themselves with a handle, and Give adds them once the deferred
 * invocation completes.
 */
#include "Core/Inventory/ProductPack.h"

#include "Core/Invocation/DeferredInvocation.h"

namespace Kestrane::Core::Runtime::inline Inventory {

KESTRANE_TYPE(ProductPack);
KESTRANE_TYPE(ProductPackInstance);
KESTRANE_TYPE(ProductPackInstanceContainer, ScriptableInstanceContainer<ProductPack::Instance>);

void ProductPackInstance::Describe(Type<ProductPackInstance>& type) {
    type.Is<IInjectable, IInitable, IDisposable>()
        .Property("Rewards", &ProductPackInstance::Rewards)
        .Property("Price", &ProductPackInstance::GetPrice);
}

void ProductPackInstance::Purchase() {
    _price ? _price->Pay() : GiveForFree();
}

void ProductPackInstance::GiveForFree() {
    // Shared(this) keeps the pack alive for as long as the giving is held back.
    DeferredInvocation({Shared(this), &ProductPackInstance::Give})
        .StartAndRelease([this](const InvocationHandle& handle) {
            for (const std::shared_ptr<Reward::Instance>& reward : _rewards) {
                reward->StartReceivingReward(handle);
            }
        });
}

void ProductPackInstance::InjectDependencies(DependencyContainer& container) {
    _rewardInstanceContainer = container.Resolve<RewardInstanceContainer>();
    _instantiator = container.Resolve<Instantiator>();
}

void ProductPackInstance::Init() {
    for (const std::shared_ptr<Reward>& reward : _productPack->Rewards()) {
        _rewards.push_back(_rewardInstanceContainer->GetInstance(reward));
    }
    if (const std::shared_ptr<Price>& price = _productPack->GetPrice()) {
        // Rewards come from a shared container, but the price instance is created for this pack
        // alone. Otherwise paying for another pack with the same price asset would give this one
        // as well.
        _price = price->CreateInstance(*_instantiator);
        _price->Payed += {this, &ProductPackInstance::OnPricePayed};
    }
}

void ProductPackInstance::Dispose() {
    if (_price) {
        _price->Payed -= {this, &ProductPackInstance::OnPricePayed};
    }
}

void ProductPackInstance::OnPricePayed() {
    GiveForFree();
    // Raised only on the paid route, so a free pack raises Given without Purchased.
    Log::Guard(this, [this] { Purchased.Raise(Shared(this)); });
}

void ProductPackInstance::Give() {
    for (const std::shared_ptr<Reward::Instance>& reward : _rewards) {
        reward->Receive();
    }
    // Comes after the loop, so handlers see all rewards already received.
    Log::Guard(this, [this] { Given.Raise(Shared(this)); });
}

void ProductPack::Describe(Type<ProductPack>& type) {
    type.Is<BaseScriptableObject, IInstanceFactory<Instance>>()
        .Field("_rewards", &ProductPack::_rewards)
        .Field("_price", &ProductPack::_price);
}

std::shared_ptr<ProductPack::Instance> ProductPack::CreateInstance(Instantiator& instantiator) {
    return instantiator.InstantiateObject(std::make_shared<Instance>(Shared(this)));
}

}
