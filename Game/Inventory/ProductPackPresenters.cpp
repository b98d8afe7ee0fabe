/*
 * Turns a product pack into the narrower models that other presenters take: its shared instance,
 * its price, its rewards or a single reward. The first three look the instance up in the injected
 * ProductPackInstanceContainer, so injection has to come before a pack is presented; the last
 * starts from an instance and needs no container. The rewards proxy also keeps a copy of the list
 * it took, to notice when the same pack has come to hold different rewards.
 */
#include "Game/Inventory/ProductPackPresenters.h"

namespace Kestrane::Game::Runtime::inline Inventory {

KESTRANE_TYPE(ProductPackInstanceProxy);
KESTRANE_TYPE(ProductPackPricePresenterProxy);
KESTRANE_TYPE(ProductPackRewardsPresenterProxy);
KESTRANE_TYPE(ProductPackSingleRewardProxy);

void ProductPackInstanceProxy::Describe(Type<ProductPackInstanceProxy>& type) {
    type.Is<PresenterProxy<ProductPack, ProductPack::Instance>, IInjectable>();
}

void ProductPackInstanceProxy::InjectDependencies(DependencyContainer& container) {
    _instanceContainer = container.Resolve<ProductPackInstanceContainer>();
}

std::shared_ptr<ProductPack::Instance> ProductPackInstanceProxy::TargetModel() const {
    return SourceModel() ? _instanceContainer->GetInstance(SourceModel()) : nullptr;
}

void ProductPackPricePresenterProxy::Describe(Type<ProductPackPricePresenterProxy>& type) {
    type.Is<PresenterProxy<ProductPack, Price::Instance>, IInjectable>();
}

void ProductPackPricePresenterProxy::InjectDependencies(DependencyContainer& container) {
    _instanceContainer = container.Resolve<ProductPackInstanceContainer>();
}

std::shared_ptr<Price::Instance> ProductPackPricePresenterProxy::TargetModel() const {
    // Only the pack is checked for null; the instance is dereferenced directly, so the container
    // must have one for each pack presented here.
    return SourceModel() ? _instanceContainer->GetInstance(SourceModel())->GetPrice() : nullptr;
}

void ProductPackRewardsPresenterProxy::Describe(Type<ProductPackRewardsPresenterProxy>& type) {
    type.Is<PresenterProxy<ProductPack, RewardInstanceCollection>, IInjectable>();
}

void ProductPackRewardsPresenterProxy::InjectDependencies(DependencyContainer& container) {
    _instanceContainer = container.Resolve<ProductPackInstanceContainer>();
}

// Adds a check of the contents to the base comparison. If rewards [A, B] were taken and the
// instance now holds [A, C], the same pack compares as different; with [A, B] again it compares as
// equal.
bool ProductPackRewardsPresenterProxy::ModelsCompare(const std::shared_ptr<ProductPack>& model) const {
    if (!PresenterProxy::ModelsCompare(model)) {
        return false;
    }
    // Before the first take there is no list to compare with, and a null pack has no instance, so
    // the base result stands.
    if (!_hasTakenRewards || !model) {
        return true;
    }
    const std::vector<std::shared_ptr<Reward::Instance>>& rewards = _instanceContainer->GetInstance(model)->Rewards();
    return std::ranges::equal(_rewards, rewards, [](const auto& first, const auto& second) {
        // Two null entries match through the pointer test, and Equals is reached only when both
        // are set. Order and length count too.
        return first == second || (first && second && first->Equals(*second));
    });
}

void ProductPackRewardsPresenterProxy::OnModelAttached() {
    _rewards = _instanceContainer->GetInstance(SourceModel())->Rewards();
    _hasTakenRewards = true;
}

std::shared_ptr<RewardInstanceCollection> ProductPackRewardsPresenterProxy::TargetModel() const {
    // Built from the copied list rather than the live instance, so what is presented is what
    // ModelsCompare later checks against.
    return std::make_shared<RewardInstanceCollection>(_rewards);
}

void ProductPackSingleRewardProxy::Describe(Type<ProductPackSingleRewardProxy>& type) {
    type.Is<PresenterProxy<ProductPack::Instance, Reward::Instance>>().Field(
        "_rewardIndex", &ProductPackSingleRewardProxy::_rewardIndex);
}

std::shared_ptr<Reward::Instance> ProductPackSingleRewardProxy::TargetModel() const {
    // The range is enforced by at(), which throws std::out_of_range. With two rewards, 0 and 1 are
    // accepted; -1 becomes a huge unsigned value in the cast and throws as well.
    return SourceModel() ? SourceModel()->Rewards().at(static_cast<std::size_t>(_rewardIndex)) : nullptr;
}

}
