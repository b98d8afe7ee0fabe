#pragma once

#include "Core/ObjectLifetime/IDisposable.h"
#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Invocation {

/// A token for a lock, a mode or a resource: disposing it, once, gives that back. Merely dropping it does not.
class ActionDisposable : public Object, public virtual IDisposable {
public:
    Event<ActionDisposable&> Disposing;

    ActionDisposable() = default;
    explicit ActionDisposable(const Action<ActionDisposable&>& actionOnDispose);

    static std::shared_ptr<ActionDisposable> Create(const Action<ActionDisposable&>& actionOnDispose = {});

    bool IsDisposed() const { return _isDisposed; }
    void Dispose() override;

private:
    bool _isDisposed = false;
};

}
