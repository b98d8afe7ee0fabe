#pragma once

#include "Core/Utils/ReflectionUtils.h"

namespace Kestrane::Core::Runtime::inline Coroutines {

/// Lasts until an event is raised with arguments that the predicate, if any, accepts. It listens from the moment it
/// is made, and stops listening if its routine is stopped.
///
///     const auto completed = WaitForEvent<>::Create(entry, entry->Complete);
///     co_await completed;
template <class... Args>
class WaitForEvent final : public Object, public IWait {
public:
    using Predicate = Delegate<bool(Args...)>;

    /// `event` is a member of `observable`, which may be any handle.
    static std::shared_ptr<WaitForEvent> Create(const Variant& observable, Event<Args...>& event,
                                                Predicate predicateFunc = {}) {
        std::shared_ptr<WaitForEvent> wait(new WaitForEvent(observable, std::move(predicateFunc)));
        event += wait->Handler();
        wait->_unsubscribe = [&event, handler = wait->Handler()](Object&) { event -= handler; };
        return wait;
    }

    /// The event is one that the observable's type describes as a `NamedEvent`.
    static std::shared_ptr<WaitForEvent> Create(const Variant& observable, std::string_view eventName,
                                                Predicate predicateFunc = {}) {
        std::shared_ptr<WaitForEvent> wait(new WaitForEvent(observable, std::move(predicateFunc)));
        const EventInfo& event = ReflectionUtils::FindEvent(wait->_observable->GetType(), eventName);
        ReflectionUtils::AddEventHandlerAOT(event, *wait->_observable, wait->Handler());
        wait->_unsubscribe = [&event, handler = wait->Handler()](Object& target) {
            ReflectionUtils::RemoveEventHandlerAOT(event, target, handler);
        };
        return wait;
    }

    bool KeepWaiting() override { return _isWaiting; }
    void Abandon() override { StopWaiting(); }

private:
    WaitForEvent(const Variant& observable, Predicate predicateFunc)
        : _observable(observable.HeldObject()), _predicateFunc(std::move(predicateFunc)) {}

    Action<Args...> Handler() { return {this, &WaitForEvent::HandleEvent}; }

    void HandleEvent(Args... args) {
        if (_isWaiting && (!_predicateFunc || _predicateFunc(args...))) {
            StopWaiting();
        }
    }

    void StopWaiting() {
        if (Object* observable = _observable.Identity().Find(); observable && _isWaiting) {
            _unsubscribe(*observable);
        }
        _isWaiting = false;
    }

    Ref<Object> _observable;
    Predicate _predicateFunc;
    Action<Object&> _unsubscribe;
    bool _isWaiting = true;
};

}
