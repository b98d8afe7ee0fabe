#pragma once

#include "Core/Invocation/ActionDisposable.h"

namespace Kestrane::Core::Runtime::inline General {

/// Counts the handles that have not been disposed, and calls back whenever the last one is.
class ReferenceCounter final : public Object {
public:
    explicit ReferenceCounter(Action<> releaseCallback = {}) : _releaseCallback(std::move(releaseCallback)) {}

    int Count() const { return _refCounter; }
    void Aquire(ActionDisposable& handle);

private:
    void Release(ActionDisposable& handle);

    Action<> _releaseCallback;
    int _refCounter = 0;
};

}
