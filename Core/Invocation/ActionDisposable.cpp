/*
 * Runs its handlers on the first `Dispose` and ignores later calls.
 */
#include "Core/Invocation/ActionDisposable.h"

namespace Kestrane::Core::Runtime::inline Invocation {

ActionDisposable::ActionDisposable(const Action<ActionDisposable&>& actionOnDispose) {
    if (actionOnDispose) {
        Disposing += actionOnDispose;
    }
}

std::shared_ptr<ActionDisposable> ActionDisposable::Create(const Action<ActionDisposable&>& actionOnDispose) {
    return std::make_shared<ActionDisposable>(actionOnDispose);
}

void ActionDisposable::Dispose() {
    // The flag is set before the raise, so a handler that disposes the token again does nothing.
    if (!std::exchange(_isDisposed, true)) {
        const std::shared_ptr<ActionDisposable> self = Shared(this);
        // Moved out first, so what the handlers captured is freed once they have run.
        std::exchange(Disposing, {}).Raise(*this);
    }
}

}
