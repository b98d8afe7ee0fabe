#pragma once

#include "Engine/Collections/OrderedMap.h"
#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline General {

/// One event for each key. A raise calls the handlers that were there when it began.
template <class TKey, class... Args>
class EventDictionary {
public:
    void Add(const TKey& key, const Action<Args...>& handler) { _handlers[key] += handler; }

    /// Removes the handler's most recent entry. The key keeps its place.
    void Remove(const TKey& key, const Action<Args...>& handler) {
        if (Event<Args...>* event = _handlers.Find(key)) {
            *event -= handler;
        }
    }

    void Clear() { _handlers.Clear(); }

    /// Null for a key that was never added.
    const Event<Args...>* operator[](const TKey& key) const { return _handlers.Find(key); }
    std::vector<Event<Args...>> Handlers() const { return _handlers.Values(); }

    void Invoke(const TKey& key, Args... args) const {
        if (const Event<Args...>* event = _handlers.Find(key)) {
            event->Raise(args...);
        }
    }

    /// Keys take their turn in the order they were first added.
    void InvokeAll(Args... args) const {
        for (const Event<Args...>& event : Handlers()) {
            event.Raise(args...);
        }
    }

private:
    OrderedMap<TKey, Event<Args...>> _handlers;
};

}
