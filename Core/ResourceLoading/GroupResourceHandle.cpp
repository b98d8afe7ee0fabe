/*
 * Joins several handles into one whose process covers all their load processes, and passes one
 * disposal on to each of them.
 */
#include "Core/ResourceLoading/GroupResourceHandle.h"

#include "Core/AsyncProcesses/ParallelAsyncProcess.h"

namespace Kestrane::Core::Runtime::inline ResourceLoading {

GroupResourceHandle::GroupResourceHandle(std::vector<ResourceHandlePtr> handles) : _handles(std::move(handles)) {
    std::erase(_handles, nullptr);
    std::vector<ProcessPtr> processes;
    for (const ResourceHandlePtr& handle : _handles) {
        processes.push_back(handle->LoadProcess());
    }
    _loadProcess = ParallelAsyncProcess::Create(processes);
}

void GroupResourceHandle::Dispose() {
    // The emptied process doubles as the disposed mark, so a second call logs an error and stops
    // here.
    if (!std::exchange(_loadProcess, nullptr)) {
        Log::Error("GroupResourceHandle is already disposed.");
        return;
    }
    for (const ResourceHandlePtr& handle : std::exchange(_handles, {})) {
        handle->Dispose();
    }
}

}
