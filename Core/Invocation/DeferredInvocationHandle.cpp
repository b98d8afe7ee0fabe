/*
 * Counts uses and raises `Invoking` when the count falls to zero, after which both `Lock` and
 * `Unlock` throw.
 */
#include "Core/Invocation/DeferredInvocationHandle.h"

namespace Kestrane::Core::Runtime::inline Invocation {

InvocationHandle DeferredInvocationHandle::Lock() {
    if (!IsLocked()) {
        throw InvalidOperationError("Deferred invocation hasn't been started yet.");
    }
    ++_usageCounter;
    return Shared(this);
}

void DeferredInvocationHandle::Unlock() {
    if (!IsLocked()) {
        throw InvalidOperationError("Deferred invocation has been already finished.");
    }
    // The count starts at 1, so after one `Lock` it is 2, and the second `Unlock` raises the
    // event.
    if (--_usageCounter == 0) {
        std::exchange(Invoking, {}).Raise();
    }
}

}
