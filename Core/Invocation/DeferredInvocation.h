#pragma once

#include "Core/Invocation/DeferredInvocationHandle.h"

namespace Kestrane::Core::Runtime::inline Invocation {

/// An action that runs when everyone who asked to delay it has let go. Once started it lives on in its handle, so the
/// invocation may be dropped: keep it only to wait for it, to cancel it or to start it again.
class BaseDeferredInvocation : public Object, public IWait, public virtual IDisposable {
public:
    /// The handle holds one use, which the starter releases.
    InvocationHandle Start();
    bool IsLocked() const { return _handle && _handle->IsLocked(); }
    /// Null unless it is locked.
    InvocationHandle Handle() const { return IsLocked() ? _handle : nullptr; }
    bool KeepWaiting() override { return IsLocked(); }
    /// Cancels it for good. Holders may still release their uses.
    void Dispose() override;

    /// Starts it, passes the handle to `announce`, and releases the starter's use even if that throws.
    void StartAndRelease(const Action<const InvocationHandle&>& announce);

protected:
    explicit BaseDeferredInvocation(Action<> action);

private:
    /// Shared with the handles, so that cancelling reaches them.
    std::shared_ptr<Action<>> _action;
    std::shared_ptr<DeferredInvocationHandle> _handle;
};

/// A deferred action with the arguments it will get.
///
///     DeferredInvocation({this, &Foo::Finish}, result).StartAndRelease([&](auto handle) { Ending.Raise(handle); });
class DeferredInvocation final : public BaseDeferredInvocation {
public:
    template <class... Args>
    explicit DeferredInvocation(const std::type_identity_t<Action<Args...>>& action, Args... args)
        : BaseDeferredInvocation(Bind<Args...>(action, args...)) {}

    /// A shared one, which a routine can `co_await`.
    template <class... Args>
    static std::shared_ptr<DeferredInvocation> Create(const std::type_identity_t<Action<Args...>>& action,
                                                      Args... args) {
        return std::make_shared<DeferredInvocation>(action, args...);
    }

private:
    template <class... Args>
    static Action<> Bind(const Action<Args...>& action, const Args&... args) {
        return action ? Action<>([action, args...] { action(args...); }) : Action<>();
    }
};

}
