#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline AsyncProcesses {

class BaseAsyncProcess;

/// How work that ends later is returned and held. A routine can `co_await` it until it completes or fails.
using ProcessPtr = std::shared_ptr<BaseAsyncProcess>;

/// Work that completes once, or fails and may be retried. Its notices are synchronous, and it needs no holder to go on.
class BaseAsyncProcess : public Object, public IWait {
public:
    /// Neither is raised once it has completed.
    Event<> Completed;
    Event<std::exception_ptr> ErrorOccured;

    bool IsCompleted() const { return _isCompleted; }
    std::exception_ptr GetError() const { return _error; }
    /// From 0 to 1.
    virtual float Progress() const = 0;
    bool KeepWaiting() override { return !_isCompleted && !_error; }

    /// At once if it already has; never if it fails.
    void DoWhenCompleted(const Action<>& action);
    /// At once if it holds an error, and on every later one.
    void DoWhenErrorOccured(const Action<std::exception_ptr>& action);
    /// `process` takes over this one's errors, without logging them again.
    void RedirectErrors(BaseAsyncProcess& process);
    /// Throws `InvalidOperationError` unless it has failed.
    virtual void Retry();

    void OnCompleted();
    void OnErrorOccured(std::exception_ptr error, bool isSilent = false);

protected:
    /// For a process that waits for another: the run holds it until it completes or fails.
    void KeepAliveWhilePending();

private:
    void StopKeepingAlive();

    std::exception_ptr _error;
    bool _isCompleted = false;
    bool _isKeptAlive = false;
};

}
