/*
 * Runs an engine operation made by a stored function and turns its end, successful or not, into
 * completion. Create and Retry both pass through StartOperation, which replaces the current
 * operation, so that a callback can be matched against it by identity.
 */
#include "Core/AsyncProcesses/AsyncOperationProcess.h"

namespace Kestrane::Core::Runtime::inline AsyncProcesses {

std::shared_ptr<AsyncOperationProcess> AsyncOperationProcess::Create(OperationFunc operationFunc) {
    std::shared_ptr<AsyncOperationProcess> process(new AsyncOperationProcess(std::move(operationFunc)));
    // Needs the shared pointer above, because StartOperation may call Shared(this) to keep the
    // process alive.
    process->StartOperation();
    return process;
}

void AsyncOperationProcess::Retry() {
    BaseAsyncProcess::Retry();
    StartOperation();
}

void AsyncOperationProcess::StartOperation() {
    _operation = _operationFunc();
    Required(_operation).WhenDone({this, [this, operation = Ref<AsyncOperation>(_operation)] {
                                       OnOperationDone(operation);
                                   }});
    KeepAliveWhilePending();
}

void AsyncOperationProcess::OnOperationDone(const Ref<AsyncOperation>& operation) {
    // One from before a retry no longer counts.
    if (operation != _operation.get()) {
        return;
    }
    if (operation->Status() == OperationStatus::Failed) {
        Log::Error(operation->ErrorMessage());
    }
    OnCompleted();
}

}
