#pragma once

#include "Core/Inventory/Reward.h"
#include "Core/Presenters/IPresenter.h"

namespace Kestrane::Core::Runtime::inline Inventory {

/// Shows a reward's item through the item presenters on its object and below it.
class RewardCountedItemPresenter final : public BaseBehaviour, public IPresenter<Reward::Instance> {
public:
    void Initialize(const std::shared_ptr<Reward::Instance>& model) override;

private:
    std::shared_ptr<Reward::Instance> _reward;
};

}
