/*
 * Plugs rewards into the generic object synchronization by overriding how an instance is made.
 */
#pragma once

#include "Core/Inventory/Reward.h"
#include "Core/Synchronization/ObjectSynchronizationFactory.h"

namespace Kestrane::Core::Runtime::inline Inventory {

/// Saves and loads rewards together with their concrete types.
class RewardSynchronizationFactory final : public ObjectSynchronizationFactory<Reward::Instance> {
public:
    using RewardReference = TypeReference<Reward::Instance>;
    using KeyRewardList = KeyTypeList;

private:
    // `type` may be a class derived from the reward instance, so it decides what is built.
    std::shared_ptr<Reward::Instance> Instantiate(Instantiator& instantiator, const TypeInfo& type) override;
};

}
