#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline General {

/// Waits for several operations that report through callbacks. Make it with `std::make_shared`.
class SimultaneousProcessesInstruction final : public Object, public IWait {
public:
    explicit SimultaneousProcessesInstruction(Action<> completionCallback = {})
        : _completionCallback(std::move(completionCallback)) {}

    /// `callback` starts some work, and calls the action it is given once when that is done.
    void SimultaneousCall(const Action<const Action<>&>& callback);
    bool KeepWaiting() override { return _counter > 0; }

private:
    void Callback();

    Action<> _completionCallback;
    int _counter = 0;
};

}
