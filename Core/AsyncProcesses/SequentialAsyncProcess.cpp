/*
 * Chains steps so that each starts when the one before completes. Later steps are represented from
 * the outset by deferred processes, so the group can weigh all of them; a failed step holds back
 * the next until a retry lets it complete.
 */
#include "Core/AsyncProcesses/SequentialAsyncProcess.h"

#include "Core/AsyncProcesses/DeferredAsyncProcess.h"

namespace Kestrane::Core::Runtime::inline AsyncProcesses {

namespace {

ProcessPtr StartStepAfter(BaseAsyncProcess& previous, const Delegate<ProcessPtr()>& start) {
    const std::shared_ptr<DeferredAsyncProcess> step = DeferredAsyncProcess::Create();
    // A step whose owner has been freed meanwhile has nothing left to do.
    previous.DoWhenCompleted([step, start] { step->BeginProcess(start.IsExpired() ? nullptr : start()); });
    return step;
}

}

std::shared_ptr<SequentialAsyncProcess> SequentialAsyncProcess::Create(const std::vector<SequentialTask>& tasks) {
    std::vector<ProcessTask> steps;
    ProcessPtr previous;
    for (const SequentialTask& task : tasks) {
        if (task.startProcessFunc) {
            // If the first step returns null, previous stays null and the next step also starts at
            // once.
            previous = previous ? StartStepAfter(*previous, task.startProcessFunc) : task.startProcessFunc();
            steps.emplace_back(previous, task.weight);
        }
    }
    std::shared_ptr<SequentialAsyncProcess> sequence(new SequentialAsyncProcess());
    sequence->Watch(std::move(steps));
    return sequence;
}

}
