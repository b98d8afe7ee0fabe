/*
 * Lets a handler ask for, take over and give up pointers. Who follows what is kept only in the
 * dispatcher's list, which these methods read and change, so a handler has no copy to keep in
 * step.
 */
#include "Engine/Input/PointerHandler.h"

#include "Engine/Input/InputDispatcher.h"

namespace Kestrane::Engine {

void PointerHandler::Describe(Type<PointerHandler>& type) {
    type.Is<Component>();
}

std::vector<int> PointerHandler::ActivePointers() const {
    std::vector<int> ids;
    for (const auto& follower : Services::Get<InputDispatcher>()._followers) {
        if (follower.handler == this) {
            ids.push_back(follower.pointerId);
        }
    }
    return ids;
}

void PointerHandler::Claim(const Pointer& pointer) {
    auto& dispatcher = Services::Get<InputDispatcher>();
    for (const auto& follower : dispatcher.FollowersOf(pointer.id)) {
        // Each other follower decides for itself, and one that does not yield goes on following
        // beside the claimant.
        if (follower.handler && follower.handler != this && follower.handler->YieldsTo(*this)) {
            dispatcher.Drop(follower, pointer, &PointerHandler::OnPointerCancel);
        }
    }
}

void PointerHandler::OnDisable() {
    auto& dispatcher = Services::Get<InputDispatcher>();
    for (const int id : ActivePointers()) {
        const auto index = dispatcher.IndexOfPointer(id);
        // A pointer that is just ending has already left the list though its followers have not;
        // its handler then gets a default `Pointer` with id 0.
        dispatcher.Drop({id, this}, index ? Pointer(dispatcher._pointers[*index]) : Pointer(),
                        &PointerHandler::OnPointerCancel);
    }
}

}
