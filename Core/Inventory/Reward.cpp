/*
 * Hands the player a counted item, announces it and saves it. An asset builds its instance through
 * the instantiator, and injection has to come before `Init`, because the item's own instance is
 * looked up in the injected container. Giving takes two separate calls: `StartReceivingReward`
 * lets listeners hold a deferred handle, and `Receive` passes the count to the item instance and
 * then reports it.
 */
#include "Core/Inventory/Reward.h"

namespace Kestrane::Core::Runtime::inline Inventory {

KESTRANE_TYPE(Reward);
KESTRANE_TYPE(RewardInstance);
KESTRANE_TYPE(RewardInstanceContainer, ScriptableInstanceContainer<Reward::Instance>);
KESTRANE_TYPE(RewardInstanceCollection, Object);

void RewardInstance::Describe(Type<RewardInstance>& type) {
    type.Is<IInitable, ISynchronizable, IInjectable>()
        .Property("Item", &RewardInstance::Item)
        .Property("Count", &RewardInstance::Count);
}

std::shared_ptr<RewardInstance> RewardInstance::Create(std::shared_ptr<CountedItem> item, int count,
                                                       Instantiator& instantiator) {
    return instantiator.InstantiateObject(std::make_shared<RewardInstance>(std::move(item), count));
}

void RewardInstance::SetItem(std::shared_ptr<CountedItem> item) {
    _item = std::move(item);
    // Without an item, or before injection, there is no item instance.
    _itemInstance =
        _item && _countedItemInstanceContainer ? _countedItemInstanceContainer->GetInstance(_item) : nullptr;
}

void RewardInstance::StartReceivingReward(const InvocationHandle& handle) {
    // This extra use keeps the pending action from running until the raise has ended, even if a
    // handler releases the starter's use.
    const InvocationHandle lock = Required(handle).Lock();
    try {
        Receiving.Raise(Shared(this), lock);
    } catch (...) {
        // Given back on failure too, or the count would never reach zero and the action would
        // never run.
        lock->Unlock();
        throw;
    }
    lock->Unlock();
}

void RewardInstance::Receive() {
    // Keeps this reward alive if a handler drops the last other reference to it.
    const std::shared_ptr<RewardInstance> self = Shared(this);
    Required(_itemInstance).Receive(_count);
    Log::Guard(this, [&] { Received.Raise(self); });
}

RewardInstance& RewardInstance::Append(const std::shared_ptr<RewardInstance>& other) {
    using Limits = std::numeric_limits<int>;
    // Summed in 64 bits, since two ints can overflow: 2147483647 + 1 gives 2147483648, which is
    // clamped back to 2147483647. A null other adds 0. The items are not compared, so matching
    // them is up to the caller.
    const std::int64_t sum = std::int64_t{_count} + (other ? other->_count : 0);
    _count = static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
    return *this;
}

std::shared_ptr<RewardInstance> RewardInstance::Clone() const {
    return std::make_shared<RewardInstance>(_item, _count);
}

void RewardInstance::InjectDependencies(DependencyContainer& container) {
    _itemSynchronizer = container.Resolve<ISynchronizer<std::shared_ptr<CountedItem>>>();
    _countedItemInstanceContainer = container.Resolve<CountedItemInstanceContainer>();
}

void RewardInstance::Init() {
    // The constructor only stores the item, so its instance is looked up here, once the container
    // is known.
    SetItem(_item);
}

void RewardInstance::Sync(State& state) {
    state.SyncObject("item", _item, _itemSynchronizer);
    // Loading may have replaced the item, and the item instance has to follow it.
    SetItem(_item);
    state.SyncInt("count", _count);
}

bool RewardInstance::Equals(const Object& other) const {
    // The exact types must match, which also makes the static cast valid.
    return typeid(other) == typeid(*this) &&
           KeyEqual<std::shared_ptr<CountedItem>>{}(_item, static_cast<const RewardInstance&>(other)._item);
}

std::size_t RewardInstance::GetHashCode() const {
    // Leaves the count out, as `Equals` does, so equal rewards share a hash and `Append` does not
    // change it.
    return _item ? _item->GetHashCode() : 0;
}

void Reward::Describe(Type<Reward>& type) {
    type.Is<BaseScriptableObject, IInstanceFactory<Instance>>()
        .Field("_item", &Reward::_item)
        .Field("_count", &Reward::_count);
}

std::shared_ptr<Reward::Instance> Reward::CreateInstance(Instantiator& instantiator) {
    return Instance::Create(_item, _count, instantiator);
}

}
