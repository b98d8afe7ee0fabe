#pragma once

#include "Core/ObjectLifetime/IDisposable.h"
#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Invocation {

class IDeferredInvocationHandle;

/// How a handle is passed and held. Holding it keeps the pending action alive.
using InvocationHandle = std::shared_ptr<IDeferredInvocationHandle>;

/// Lets a listener hold up the next step. Every `Lock` needs exactly one `Unlock` or `Dispose`.
class IDeferredInvocationHandle : public virtual IDisposable {
public:
    /// Raised by the last release, after the invocation's own action.
    Event<> Invoking;

    /// Returns this same handle.
    virtual InvocationHandle Lock() = 0;
    virtual void Unlock() = 0;
};

}
