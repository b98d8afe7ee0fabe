/*
 * Passes a reward's item on to the item presenters. A null reward is stored but goes no further,
 * so they keep what they were last given.
 */
#include "Core/Inventory/RewardCountedItemPresenter.h"

namespace Kestrane::Core::Runtime::inline Inventory {

KESTRANE_TYPE(RewardCountedItemPresenter, BaseBehaviour, IPresenter<Reward::Instance>);

void RewardCountedItemPresenter::Initialize(const std::shared_ptr<Reward::Instance>& model) {
    _reward = model;
    if (!_reward) {
        return;
    }
    for (const Ref<IPresenter<CountedItem>>& presenter : GetComponentsInChildren<IPresenter<CountedItem>>()) {
        presenter->Initialize(_reward->Item());
    }
}

}
