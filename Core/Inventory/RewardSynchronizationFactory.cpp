/*
 * Builds a reward of the requested runtime type through the instantiator and casts it to the
 * common reward base.
 */
#include "Core/Inventory/RewardSynchronizationFactory.h"

namespace Kestrane::Core::Runtime::inline Inventory {

KESTRANE_TYPE(RewardSynchronizationFactory, ObjectSynchronizationFactory<Reward::Instance>);

std::shared_ptr<Reward::Instance> RewardSynchronizationFactory::Instantiate(Instantiator& instantiator,
                                                                            const TypeInfo& type) {
    return Cast<Reward::Instance>(instantiator.InstantiateObjectFromType(type));
}

}
