#pragma once

#include "Core/Core.h"
#include "Core/Inventory/Reward.h"
#include "Core/Presenters/IPresenter.h"
#include "Engine/Interface/Layout.h"

namespace Kestrane::Core::Runtime::inline Factories {
class BaseModelFactory;
}
namespace Kestrane::Core::Runtime::inline Presenters {
class PresenterHub;
}
namespace Kestrane::Engine {
class HorizontalLayoutGroup;
}

namespace Kestrane::Game::Runtime::inline Inventory {

/// Makes one view for each chosen reward of a list, in place of the views it made before.
class RewardsCollectionPresenter : public BaseBehaviour,
                                   public IPresenter<RewardInstanceCollection>,
                                   public virtual IInjectable {
public:
    enum class SelectionType { All, Indexes, Range };
    using Rewards = std::vector<std::shared_ptr<Reward::Instance>>;

    static void Describe(Type<RewardsCollectionPresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Initialize(const std::shared_ptr<RewardInstanceCollection>& model) override;

    const std::vector<Ref<GameObject>>& Presenters() const { return _presenters; }

protected:
    void InitializeRewards(const Rewards& rewards);
    virtual Ref<GameObject> CreateView(const std::shared_ptr<Reward::Instance>& reward);
    const std::shared_ptr<BaseModelFactory>& Factory() const { return _rewardPresenterFactory; }
    Instantiator& GetInstantiator() const { return *_instantiator; }

private:
    Rewards Select(const Rewards& rewards) const;

    std::shared_ptr<BaseModelFactory> _rewardPresenterFactory;
    Ref<Transform> _parentTransform;
    SelectionType _selectionType = SelectionType::All;
    std::vector<int> _indexes;
    /// Skips x rewards and takes y.
    Vector2Int _range{0, 0};
    Ref<Instantiator> _instantiator;
    std::vector<Ref<GameObject>> _presenters;
};

/// Chooses each reward's view by the reward's item, and hands the reward to it.
class RewardsCollectionCountedItemPresenter final : public RewardsCollectionPresenter {
protected:
    Ref<GameObject> CreateView(const std::shared_ptr<Reward::Instance>& reward) override;
};

/// The first reward large, and the rest as a list after a plus sign. It needs a reward.
class LevelFailureOfferPresenter final : public RewardsCollectionPresenter {
public:
    static void Describe(Type<LevelFailureOfferPresenter>& type);

    void Initialize(const std::shared_ptr<RewardInstanceCollection>& model) override;

private:
    Ref<PresenterHub> _mainRewardPresenter;
    Ref<GameObject> _plusGraphic;
    Ref<HorizontalLayoutGroup> _horizontalLayoutGroup;
    RectOffset _layoutPadding;
};

}
