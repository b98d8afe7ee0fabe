#pragma once

#include "Core/Inventory/CountedItem.h"
#include "Core/Invocation/IDeferredInvocationHandle.h"

namespace Kestrane::Core::Runtime::inline Inventory {

/// A quantity of an item that the player can be given. Two are equal when their items are, whatever their counts.
class RewardInstance : public Object, public virtual IInitable, public ISynchronizable, public virtual IInjectable {
public:
    static void Describe(Type<RewardInstance>& type);
    static std::shared_ptr<RewardInstance> Create(std::shared_ptr<CountedItem> item, int count,
                                                  Instantiator& instantiator);

    RewardInstance() = default;
    RewardInstance(std::shared_ptr<CountedItem> item, int count) : _item(std::move(item)), _count(count) {}

    const std::shared_ptr<CountedItem>& Item() const { return _item; }
    void SetItem(std::shared_ptr<CountedItem> item);
    int Count() const { return _count; }
    const std::shared_ptr<CountedItem::Instance>& ItemInstance() const { return _itemInstance; }
    const std::shared_ptr<TransformLookupId>& TransformId() const { return Required(_item).TransformId(); }

    /// Raises `Receiving`, whose handlers may lock the handle to hold the giving back.
    void StartReceivingReward(const InvocationHandle& handle);
    void Receive();
    /// Adds the other's count to this one's.
    RewardInstance& Append(const std::shared_ptr<RewardInstance>& other);
    /// The same item and count, neither injected nor initialised, so it cannot be received.
    virtual std::shared_ptr<RewardInstance> Clone() const;

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Sync(State& state) override;
    bool Equals(const Object& other) const override;
    std::size_t GetHashCode() const override;

    Event<std::shared_ptr<RewardInstance>, InvocationHandle> Receiving;
    /// A handler's exception is logged.
    Event<std::shared_ptr<RewardInstance>> Received;

private:
    std::shared_ptr<CountedItem> _item;
    int _count = 0;
    std::shared_ptr<CountedItem::Instance> _itemInstance;
    Ref<ISynchronizer<std::shared_ptr<CountedItem>>> _itemSynchronizer;
    Ref<CountedItemInstanceContainer> _countedItemInstanceContainer;
};

/// Gives a counted item when it is received.
class Reward : public BaseScriptableObject, public IInstanceFactory<RewardInstance> {
public:
    using Instance = RewardInstance;

    static void Describe(Type<Reward>& type);

    const std::shared_ptr<CountedItem>& Item() const { return _item; }
    int Count() const { return _count; }

    std::shared_ptr<Instance> CreateInstance(Instantiator& instantiator) override;

private:
    std::shared_ptr<CountedItem> _item;
    int _count = 1;
};

class RewardInstanceContainer final : public ScriptableInstanceContainer<Reward::Instance> {};

/// Several rewards as one model, as a pack's reward views are handed them.
class RewardInstanceCollection final : public Object {
public:
    explicit RewardInstanceCollection(std::vector<std::shared_ptr<Reward::Instance>> rewards)
        : _rewards(std::move(rewards)) {}

    const std::vector<std::shared_ptr<Reward::Instance>>& Rewards() const { return _rewards; }

private:
    std::vector<std::shared_ptr<Reward::Instance>> _rewards;
};

}
