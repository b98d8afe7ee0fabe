/*
 * Runs an action once the last use of a counted handle is released. The action sits in a shared
 * box that the handler of each start holds too, so it outlives the invocation, and emptying the
 * box reaches handles that are still out.
 */
#include "Core/Invocation/DeferredInvocation.h"

namespace Kestrane::Core::Runtime::inline Invocation {

BaseDeferredInvocation::BaseDeferredInvocation(Action<> action)
    : _action(std::make_shared<Action<>>(std::move(action))) {
    if (!*_action) {
        throw ArgumentNullError("action");
    }
}

InvocationHandle BaseDeferredInvocation::Start() {
    // A finished invocation may be started again, and gets a fresh handle.
    if (IsLocked()) {
        throw InvalidOperationError("Deferred invocation has been already started.");
    }
    _handle = std::make_shared<DeferredInvocationHandle>();
    _handle->Invoking += [action = _action] { (*action)(); };
    return _handle;
}

void BaseDeferredInvocation::Dispose() {
    _handle = nullptr;
    *_action = nullptr;
}

void BaseDeferredInvocation::StartAndRelease(const Action<const InvocationHandle&>& announce) {
    const InvocationHandle handle = Start();
    try {
        announce(handle);
    } catch (...) {
        // If no listener holds a lock, this runs the action before the exception travels on.
        handle->Unlock();
        throw;
    }
    handle->Unlock();
}

}
