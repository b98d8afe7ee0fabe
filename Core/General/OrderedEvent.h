#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline General {

/// An event whose handlers run by ascending order, equal ones as they were added. A raise walks the list as it was
/// when the raise began.
template <class... Args>
class OrderedEvent {
public:
    OrderedEvent() = default;
    OrderedEvent(const OrderedEvent&) = delete;
    OrderedEvent& operator=(const OrderedEvent&) = delete;

    /// `order` is an integer or an enumeration. A one-time handler is removed when a raise reaches it.
    template <class Order = int>
    void Add(const Action<Args...>& handler, Order order = {}, bool isOneTime = false) {
        auto& handlers = _state->handlers;
        std::erase_if(handlers, [](const EventHandler& entry) { return entry.handler.IsExpired(); });
        const auto place = std::ranges::upper_bound(handlers, static_cast<int>(order), {}, &EventHandler::order);
        handlers.insert(place, {handler, static_cast<int>(order), isOneTime});
    }

    /// Removes every entry of the handler.
    void Remove(const Action<Args...>& handler) {
        std::erase_if(_state->handlers, [&](const EventHandler& entry) { return entry.handler == handler; });
    }

    /// Stops the raise in progress, and any that it is nested in, before the next handler.
    void Cancel() { _state->isInvocationCancelled = true; }

    void Invoke(Args... args) {
        const std::shared_ptr<State> state = _state;
        const std::vector<EventHandler> snapshot = state->handlers;
        state->isInvocationCancelled = false;
        for (const EventHandler& entry : snapshot) {
            if (state->isInvocationCancelled) {
                return;
            }
            if (entry.isOneTime) {
                state->RemoveFirst(entry);
            }
            entry.handler(args...);
        }
    }

private:
    struct EventHandler {
        Action<Args...> handler;
        int order = 0;
        bool isOneTime = false;

        bool operator==(const EventHandler&) const = default;
    };

    /// Shared with the raise, since a handler may free the event's owner.
    struct State {
        void RemoveFirst(const EventHandler& entry) {
            if (const auto found = std::ranges::find(handlers, entry); found != handlers.end()) {
                handlers.erase(found);
            }
        }

        std::vector<EventHandler> handlers;
        bool isInvocationCancelled = false;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}
