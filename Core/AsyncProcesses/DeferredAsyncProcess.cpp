/*
 * Lets callers hold and watch work before it exists: progress stays 0 until BeginProcess supplies
 * a process, whose progress, completion and errors it then passes on.
 */
#include "Core/AsyncProcesses/DeferredAsyncProcess.h"

namespace Kestrane::Core::Runtime::inline AsyncProcesses {

void DeferredAsyncProcess::BeginProcess(ProcessPtr loadProcess) {
    if (!loadProcess || loadProcess->IsCompleted()) {
        Finish();
        return;
    }
    _process = loadProcess;
    KeepAliveWhilePending();
    loadProcess->DoWhenCompleted({this, &DeferredAsyncProcess::Finish});
    loadProcess->RedirectErrors(*this);
}

float DeferredAsyncProcess::Progress() const {
    if (IsCompleted()) {
        return 1;
    }
    return _process ? _process->Progress() : 0;
}

void DeferredAsyncProcess::Retry() {
    BaseAsyncProcess::Retry();
    // A local copy, since a retry that completes at once runs Finish, which clears _process.
    if (const ProcessPtr process = _process) {
        KeepAliveWhilePending();
        // It may have been retried elsewhere already, and Retry throws when there is no error.
        if (process->GetError()) {
            process->Retry();
        }
    }
}

void DeferredAsyncProcess::Finish() {
    _process = nullptr;
    OnCompleted();
}

}
