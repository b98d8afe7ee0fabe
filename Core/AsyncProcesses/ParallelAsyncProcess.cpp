/*
 * Groups processes with equal or given weights and lets the rest finish before a failure is
 * reported.
 */
#include "Core/AsyncProcesses/ParallelAsyncProcess.h"

namespace Kestrane::Core::Runtime::inline AsyncProcesses {

std::shared_ptr<ParallelAsyncProcess> ParallelAsyncProcess::Create(const std::vector<ProcessPtr>& processes) {
    std::vector<ProcessTask> tasks;
    for (const ProcessPtr& process : processes) {
        if (process) {
            tasks.emplace_back(process, 1.0F);
        }
    }
    return CreateWeighted(std::move(tasks));
}

std::shared_ptr<ParallelAsyncProcess> ParallelAsyncProcess::CreateWeighted(std::vector<ProcessTask> tasks) {
    std::shared_ptr<ParallelAsyncProcess> group(new ParallelAsyncProcess());
    group->Watch(std::move(tasks));
    return group;
}

bool ParallelAsyncProcess::CheckError(int completedCount, int errorsCount) const {
    // With three members, one completed and one failed give 1 + 1, so the group waits; when the
    // last completes, 2 + 1 equals 3 and it fails.
    return errorsCount > 0 && completedCount + errorsCount == std::ssize(Tasks());
}

}
