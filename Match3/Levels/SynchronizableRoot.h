#pragma once

#include "Core/Core.h"
#include "Match3/Levels/ILevelComponentSynchronizable.h"

namespace Kestrane::Core::Runtime::inline Synchronization {
class State;
}

namespace Kestrane::Match3::Runtime::inline Levels {

/// Hands out the order ids of roots that the layout gave none.
class IdContainer {
public:
    static constexpr int UnsetOrderId = std::numeric_limits<int>::min();

    static int GetUniqueId() { return ++Services::Get<IdContainer>()._highestTakenOrderId; }

private:
    int _highestTakenOrderId = UnsetOrderId;
};

/// The top of one object that a layout places. It stores the level components under it by name and index.
class SynchronizableRoot final : public BaseBehaviour, public virtual ILevelComponentSynchronizable {
public:
    static void Describe(Type<SynchronizableRoot>& type);

    /// Takes a fresh id if it has none.
    int OrderId();

    std::string UniqueName() const override { return "SynchronizableRoot"; }
    int Order() const override { return -1; }
    void Sync(State& state) override;
    void OnBuildingLevelSynchronized() override;
    void OnLevelBuilt() override;

private:
    void Awake() override { OrderId(); }
    /// Found once, in the order of their `Order`.
    const std::vector<Ref<ILevelComponentSynchronizable>>& Synchronizables();

    int _orderId = IdContainer::UnsetOrderId;
    bool _hasFoundSynchronizables = false;
    std::vector<Ref<ILevelComponentSynchronizable>> _synchronizables;
};

}
