/*
 * Combines the state of several processes into one. Watch subscribes to the members still
 * unfinished, and each notice recounts all of them in UpdateCompleteness, where the derived
 * class's CheckError decides on failure before completion is considered.
 */
#include "Core/AsyncProcesses/GroupAsyncProcess.h"

namespace Kestrane::Core::Runtime::inline AsyncProcesses {

void GroupAsyncProcess::ProcessTask::Retry() const {
    if (_process) {
        _process->Retry();
    }
}

float GroupAsyncProcess::Progress() const {
    if (IsCompleted()) {
        return 1;
    }
    float progress = 0;
    for (const ProcessTask& task : _tasks) {
        progress += task.Progress();
    }
    return progress;
}

void GroupAsyncProcess::Retry() {
    const ProcessPtr self = Shared(this);
    BaseAsyncProcess::Retry();
    KeepAliveWhilePending();
    for (const ProcessTask& task : _tasks) {
        if (task.GetError()) {
            task.Retry();
        }
    }
}

void GroupAsyncProcess::Watch(std::vector<ProcessTask> tasks) {
    _tasks = std::move(tasks);
    float totalWeight = 0;
    for (const ProcessTask& task : _tasks) {
        totalWeight += task.Weight();
        if (!task.IsCompleted()) {
            task.Process()->Completed += {this, &GroupAsyncProcess::UpdateCompleteness};
            task.Process()->ErrorOccured += {this, [this](const std::exception_ptr&) { UpdateCompleteness(); }};
        }
    }
    for (ProcessTask& task : _tasks) {
        // Weights 1 and 3 give shares 0.25 and 0.75; with the first half done and the second
        // finished, Progress returns 0.125 + 0.75 = 0.875.
        task._maxProgress = totalWeight == 0 ? 0 : task.Weight() / totalWeight;
    }
    // Members may have ended before they were watched, and an empty group completes here, as 0
    // equals 0.
    UpdateCompleteness();
    KeepAliveWhilePending();
}

void GroupAsyncProcess::UpdateCompleteness() {
    // After a failure, notices are ignored until Retry clears the error.
    if (!KeepWaiting()) {
        return;
    }
    int completedCount = 0;
    int errorsCount = 0;
    std::exception_ptr firstError;
    for (const ProcessTask& task : _tasks) {
        if (task.IsCompleted()) {
            ++completedCount;
        } else if (task.GetError() && ++errorsCount == 1) {
            firstError = task.GetError();
        }
    }
    if (CheckError(completedCount, errorsCount)) {
        OnErrorOccured(firstError, true);
    } else if (completedCount == std::ssize(_tasks)) {
        OnCompleted();
    }
}

}
