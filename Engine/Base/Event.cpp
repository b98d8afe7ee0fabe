#include "Engine/Base/Event.h"

#include <algorithm>

namespace Kestrane::Engine {

void EventBase::Add(const DelegateBase& handler) {
    if (!handler) {
        return;
    }
    auto& handlers = HandlersToChange();
    // Listeners that never unsubscribe would otherwise pile up on a long-lived event.
    if (handlers.size() == handlers.capacity()) {
        std::erase_if(handlers, [](const DelegateBase& other) { return other.IsExpired(); });
    }
    handlers.push_back(handler);
}

void EventBase::Remove(const DelegateBase& handler) {
    if (!_handlers) {
        return;
    }
    const auto found = std::find(_handlers->rbegin(), _handlers->rend(), handler);
    if (found != _handlers->rend()) {
        const auto index = std::distance(found, _handlers->rend()) - 1;
        auto& handlers = HandlersToChange();
        // Released last: the handler may be all that keeps this event's owner alive.
        const DelegateBase removed = std::move(handlers[index]);
        handlers.erase(handlers.begin() + index);
    }
}

std::vector<DelegateBase>& EventBase::HandlersToChange() {
    if (!_handlers) {
        _handlers = std::make_shared<std::vector<DelegateBase>>();
    } else if (_handlers.use_count() > 1) {
        _handlers = std::make_shared<std::vector<DelegateBase>>(*_handlers);
    }
    return *_handlers;
}

}
