#pragma once

#include "Engine/Base/Delegate.h"

#include <vector>

namespace Kestrane::Engine {

/// The handler list of an event, whatever its arguments. Copies share the list until one of them changes.
class EventBase {
public:
    bool HasHandlers() const { return _handlers && !_handlers->empty(); }
    void Clear() { _handlers.reset(); }

protected:
    void Add(const DelegateBase& handler);
    void Remove(const DelegateBase& handler);

    std::shared_ptr<std::vector<DelegateBase>> _handlers;

private:
    std::vector<DelegateBase>& HandlersToChange();
};

/// Calls its handlers in the order they were added. A raise walks the list as it was when the raise began, so a
/// handler may add or remove any handler, or free the event's owner. An exception ends the raise.
template <class... Args>
class Event : public EventBase {
public:
    /// A handler added twice is called twice.
    Event& operator+=(const Action<Args...>& handler) {
        Add(handler);
        return *this;
    }

    /// Removes the last handler equal to this one, if any.
    Event& operator-=(const Action<Args...>& handler) {
        Remove(handler);
        return *this;
    }

    void Raise(Args... args) const {
        if (const auto snapshot = _handlers) {
            for (const DelegateBase& handler : *snapshot) {
                Call(handler, args...);
            }
        }
    }

protected:
    static void Call(const DelegateBase& handler, Args... args) { Action<Args...>::Call(handler, args...); }
};

}
