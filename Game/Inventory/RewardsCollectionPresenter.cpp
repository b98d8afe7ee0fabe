/*
 * Turns a reward collection into views. The base class narrows the list with Select, asks the
 * virtual CreateView for each remaining reward and parents what comes back, after disposing the
 * views of the previous call. One derived class replaces only CreateView; the other gives the
 * first reward to a presenter of its own and sends the rest through InitializeRewards.
 * Dependencies must be injected before Initialize, because both making and disposing views go
 * through the instantiator.
 */
#include "Game/Inventory/RewardsCollectionPresenter.h"

#include "Core/Factories/BaseModelFactory.h"
#include "Core/Presenters/PresenterHub.h"
#include "Engine/Interface/LayoutGroup.h"

namespace Kestrane::Game::Runtime::inline Inventory {

KESTRANE_TYPE(RewardsCollectionPresenter);
KESTRANE_TYPE(RewardsCollectionCountedItemPresenter, RewardsCollectionPresenter);
KESTRANE_TYPE(LevelFailureOfferPresenter);

void RewardsCollectionPresenter::Describe(Type<RewardsCollectionPresenter>& type) {
    type.Is<BaseBehaviour, IPresenter<RewardInstanceCollection>, IInjectable>()
        .Field("_rewardPresenterFactory", &RewardsCollectionPresenter::_rewardPresenterFactory)
        .Field("_parentTransform", &RewardsCollectionPresenter::_parentTransform)
        .Field("_selectionType", &RewardsCollectionPresenter::_selectionType)
        .Field("_indexes", &RewardsCollectionPresenter::_indexes)
        .Field("_range", &RewardsCollectionPresenter::_range);
}

void RewardsCollectionPresenter::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
}

void RewardsCollectionPresenter::Initialize(const std::shared_ptr<RewardInstanceCollection>& model) {
    InitializeRewards(Required(model).Rewards());
}

void RewardsCollectionPresenter::InitializeRewards(const Rewards& rewards) {
    // The member is emptied before the first disposal, so whoever reads Presenters() meanwhile
    // finds an empty list and not views that are half gone.
    for (const Ref<GameObject>& presenter : std::exchange(_presenters, {})) {
        if (presenter) {
            _instantiator->DisposeGameObject(presenter);
        }
    }
    for (const std::shared_ptr<Reward::Instance>& reward : Select(rewards)) {
        // A reward for which no view is made is skipped, so _presenters can be shorter than the
        // selection and its positions need not match those of the rewards.
        if (const Ref<GameObject> view = CreateView(reward)) {
            view->GetTransform()->SetParent(_parentTransform, Keep::Local);
            _presenters.push_back(view);
        }
    }
}

Ref<GameObject> RewardsCollectionPresenter::CreateView(const std::shared_ptr<Reward::Instance>& reward) {
    return Required(_rewardPresenterFactory).Create(reward, *_instantiator, {}, {});
}

RewardsCollectionPresenter::Rewards RewardsCollectionPresenter::Select(const Rewards& rewards) const {
    Rewards selected;
    switch (_selectionType) {
        case SelectionType::All: selected = rewards; break;
        case SelectionType::Indexes:
            for (std::size_t index = 0; index < rewards.size(); ++index) {
                // The loop walks the rewards and not _indexes, so the result keeps the rewards'
                // order, and repeated or out-of-range indexes have no effect: with three rewards,
                // {2, 0, 2, 7} selects rewards 0 and 2.
                if (std::ranges::find(_indexes, static_cast<int>(index)) != _indexes.end()) {
                    selected.push_back(rewards[index]);
                }
            }
            break;
        case SelectionType::Range: {
            // Negative values count as zero, and skip is capped at the size so that the
            // subtraction below cannot wrap around. With five rewards, a range of (3, 4) skips 3
            // and takes 2, while (9, 4) skips 5 and takes none.
            const auto skip = std::min(static_cast<std::size_t>(std::max(_range.x, 0)), rewards.size());
            const auto take = std::min(static_cast<std::size_t>(std::max(_range.y, 0)), rewards.size() - skip);
            const auto first = rewards.begin() + static_cast<std::ptrdiff_t>(skip);
            selected.assign(first, first + static_cast<std::ptrdiff_t>(take));
            break;
        }
    }
    return selected;
}

Ref<GameObject> RewardsCollectionCountedItemPresenter::CreateView(const std::shared_ptr<Reward::Instance>& reward) {
    // The factory sees only the item, so the view does not know the reward itself until the hub is
    // given it below. A view without a hub is still returned.
    const Ref<GameObject> view = Required(Factory()).Create(Required(reward).Item(), GetInstantiator(), {}, {});
    if (view) {
        if (const Ref<PresenterHub> hub = view->GetComponent<PresenterHub>()) {
            hub->Initialize(reward);
        }
    }
    return view;
}

void LevelFailureOfferPresenter::Describe(Type<LevelFailureOfferPresenter>& type) {
    type.Is<RewardsCollectionPresenter>()
        .Field("_mainRewardPresenter", &LevelFailureOfferPresenter::_mainRewardPresenter)
        .Field("_plusGraphic", &LevelFailureOfferPresenter::_plusGraphic)
        .Field("_horizontalLayoutGroup", &LevelFailureOfferPresenter::_horizontalLayoutGroup)
        .Field("_layoutPadding", &LevelFailureOfferPresenter::_layoutPadding);
}

void LevelFailureOfferPresenter::Initialize(const std::shared_ptr<RewardInstanceCollection>& model) {
    // A local list, so that the erase below leaves the model's own rewards whole.
    Rewards rewards = Required(model).Rewards();
    // An empty collection makes at() throw before any graphic is touched.
    _mainRewardPresenter->Initialize(rewards.at(0));
    if (rewards.size() < 2) {
        _plusGraphic->SetActive(false);
        return;
    }
    _plusGraphic->SetActive(true);
    _horizontalLayoutGroup->SetPadding(_layoutPadding);
    // The base class then selects from the shortened list, so index 0 in its settings means the
    // collection's second reward.
    rewards.erase(rewards.begin());
    InitializeRewards(rewards);
}

}
