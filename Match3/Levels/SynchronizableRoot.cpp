/*
 * Stores and notifies the level components found under one object. The list is searched for on
 * first need, sorted by Order and then kept, and Sync and both notifications walk it in that
 * order. Components added after the first search are therefore not seen. The order id is likewise
 * filled in on first request if none was set.
 */
#include "Match3/Levels/SynchronizableRoot.h"

#include "Core/Synchronization/State.h"
#include "Core/Utils/HubUtils.h"

#include <fmt/format.h>

namespace Kestrane::Match3::Runtime::inline Levels {

KESTRANE_TYPE(SynchronizableRoot);

void SynchronizableRoot::Describe(Type<SynchronizableRoot>& type) {
    type.Is<BaseBehaviour, ILevelComponentSynchronizable>().Field("orderId", &SynchronizableRoot::_orderId);
}

int SynchronizableRoot::OrderId() {
    if (_orderId == IdContainer::UnsetOrderId) {
        // The counter starts at the unset value and is raised before it is returned, so the first
        // id is one above the unset value and cannot be mistaken for it.
        _orderId = IdContainer::GetUniqueId();
    }
    return _orderId;
}

const std::vector<Ref<ILevelComponentSynchronizable>>& SynchronizableRoot::Synchronizables() {
    if (!_hasFoundSynchronizables) {
        // Whatever sits under a nested root is that root's to store.
        HubUtils<ILevelComponentSynchronizable, SynchronizableRoot>::FindComponents(_synchronizables, GetGameObject());
        // The root is itself a level component, and left in the list it would store and notify
        // itself without end.
        std::erase_if(_synchronizables, [this](const auto& synchronizable) { return synchronizable == this; });
        // Stable, so components of equal Order keep the order in which they were found, on which
        // their index in the keys of Sync depends.
        std::ranges::stable_sort(_synchronizables, {},
                                 [](const auto& synchronizable) { return synchronizable->Order(); });
        _hasFoundSynchronizables = true;
    }
    return _synchronizables;
}

void SynchronizableRoot::Sync(State& state) {
    state.SyncInt("OrderId", _orderId, IdContainer::UnsetOrderId);
    // Keyed by place as well as by name, so that two components of one kind keep apart.
    OrderedMap<std::string, Ref<ILevelComponentSynchronizable>> children;
    const auto& synchronizables = Synchronizables();
    for (std::size_t index = 0; index < synchronizables.size(); ++index) {
        // Two components named "A" at places 0 and 1 get the keys "A_0" and "A_1".
        children.Add(fmt::format("{}_{}", synchronizables[index]->UniqueName(), index), synchronizables[index]);
    }
    state.SyncObjectDictionary("children", children);
}

void SynchronizableRoot::OnBuildingLevelSynchronized() {
    for (const auto& synchronizable : std::vector(Synchronizables())) {
        synchronizable->OnBuildingLevelSynchronized();
    }
}

void SynchronizableRoot::OnLevelBuilt() {
    for (const auto& synchronizable : std::vector(Synchronizables())) {
        synchronizable->OnLevelBuilt();
    }
}

}
