/*
 * Keeps the common state of asynchronous work: pending, failed with an error, or completed for
 * good. Retry clears a failure, after which a derived class starts its work again; completion is
 * final and drops the subscribers. A process that asks to be kept alive is owned by a common set
 * while it is pending, and both endings release it.
 */
#include "Core/AsyncProcesses/BaseAsyncProcess.h"

#include "Engine/Collections/OrderedSet.h"

namespace Kestrane::Core::Runtime::inline AsyncProcesses {

namespace {

/// Owns the processes that wait for others. Members then need no hold on their groups, and nothing forms a cycle.
struct PendingProcesses {
    OrderedSet<ProcessPtr> processes;
};

void LogProcessError(const std::exception_ptr& error) {
    Log::Guard(nullptr, [&] { std::rethrow_exception(error); });
}

}

void BaseAsyncProcess::DoWhenCompleted(const Action<>& action) {
    if (_isCompleted) {
        action();
    } else {
        Completed += action;
    }
}

void BaseAsyncProcess::DoWhenErrorOccured(const Action<std::exception_ptr>& action) {
    if (_isCompleted) {
        return;
    }
    const ProcessPtr self = Shared(this);
    if (_error) {
        action(_error);
    }
    ErrorOccured += action;
}

void BaseAsyncProcess::RedirectErrors(BaseAsyncProcess& process) {
    DoWhenErrorOccured(
        {&process, [&process](std::exception_ptr error) { process.OnErrorOccured(std::move(error), true); }});
}

void BaseAsyncProcess::Retry() {
    if (_isCompleted) {
        throw InvalidOperationError("Retrying already completed async process");
    }
    if (!_error) {
        throw InvalidOperationError("Retrying async process without errors");
    }
    _error = nullptr;
}

void BaseAsyncProcess::OnCompleted() {
    if (_error) {
        Log::Error("Calling OnCompleted after error has happened is prohibited.");
        return;
    }
    if (_isCompleted) {
        Log::Error("Calling OnCompleted for already completed proess is prohibited.");
        return;
    }
    // Leaving the pending set may drop the last owner, so this pointer keeps the object alive
    // until the handlers have run.
    const ProcessPtr self = Shared(this);
    _isCompleted = true;
    StopKeepingAlive();
    ErrorOccured.Clear();
    // Emptied before the raise; a handler that calls DoWhenCompleted has its action run at once,
    // as _isCompleted is already set.
    std::exchange(Completed, {}).Raise();
}

void BaseAsyncProcess::OnErrorOccured(std::exception_ptr error, bool isSilent) {
    if (!error) {
        throw ArgumentNullError("error");
    }
    if (!isSilent) {
        LogProcessError(error);
    }
    // The first error stays until Retry clears it; a later one neither replaces it nor raises the
    // event.
    if (_isCompleted) {
        Log::Error("Calling OnErrorOccured after process has completed is prohibited.");
    } else if (!_error) {
        const ProcessPtr self = Shared(this);
        _error = std::move(error);
        StopKeepingAlive();
        ErrorOccured.Raise(_error);
    }
}

void BaseAsyncProcess::KeepAliveWhilePending() {
    // Work that ended synchronously has already passed StopKeepingAlive, so adding it now would
    // leave it in the set for good.
    if (KeepWaiting()) {
        _isKeptAlive = true;
        Services::Get<PendingProcesses>().processes.Add(Shared(this));
    }
}

void BaseAsyncProcess::StopKeepingAlive() {
    if (std::exchange(_isKeptAlive, false)) {
        Services::Get<PendingProcesses>().processes.Remove(Shared(this));
    }
}

}
