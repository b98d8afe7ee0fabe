#pragma once

#include "Core/Utils/DisposableAction.h"

namespace Kestrane::Core::Runtime::inline DataVariables {

/// A signal that parts of the game share through an asset. `DataEvent<>` has no arguments.
/// A raise calls the callbacks that were registered when it began.
template <class... Args>
class DataEvent final : public Object {
public:
    /// Each disposal of the result unregisters the callback once. Dropping it leaves the callback registered.
    std::shared_ptr<IDisposable> Register(const Action<Args...>& action) {
        _actions.push_back(action);
        return std::make_shared<DisposableAction>(Action<>(this, [this, action] { Unregister(action); }));
    }

    /// Removes the first registration of an equal callback, if any.
    void Unregister(const Action<Args...>& action) {
        if (const auto found = std::find(_actions.begin(), _actions.end(), action); found != _actions.end()) {
            _actions.erase(found);
        }
    }

    void Raise(Args... args) const {
        for (const Action<Args...>& action : std::vector(_actions)) {
            action(args...);
        }
    }

private:
    std::vector<Action<Args...>> _actions;
};

}
