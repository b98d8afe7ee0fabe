/*
 * Finds an existing child container by id in the current dictionary or by position in the current
 * list.
 */
#include "Core/Synchronization/DeserializationState.h"

namespace Kestrane::Core::Runtime::inline Synchronization {

NodePtr DeserializationState::Enter(Slot slot, Kind kind) {
    const auto childOf = [kind](const auto* parent, const auto& place) -> NodePtr {
        if (!parent || !parent->Contains(place)) {
            return nullptr;
        }
        // A child of the other kind throws here; only a missing one gives null.
        return kind == Kind::List ? NodePtr(parent->GetList(place)) : NodePtr(parent->GetDictionary(place));
    };
    return slot.id ? childOf(CurrentDictionary(), *slot.id) : childOf(CurrentList(), slot.position);
}

}
