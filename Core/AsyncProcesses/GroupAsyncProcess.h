#pragma once

#include "Core/AsyncProcesses/BaseAsyncProcess.h"

namespace Kestrane::Core::Runtime::inline AsyncProcesses {

/// Completes when all its members have, and weighs their progress.
class GroupAsyncProcess : public BaseAsyncProcess {
public:
    /// A member. One without a process counts as completed.
    class ProcessTask {
    public:
        ProcessTask(ProcessPtr process, float weight) : _process(std::move(process)), _weight(weight) {}

        const ProcessPtr& Process() const { return _process; }
        float Weight() const { return _weight; }
        bool IsCompleted() const { return !_process || _process->IsCompleted(); }
        std::exception_ptr GetError() const { return _process ? _process->GetError() : nullptr; }
        /// Its share of the group's.
        float Progress() const { return _maxProgress * (_process ? _process->Progress() : 1); }
        void Retry() const;

    private:
        friend class GroupAsyncProcess;

        ProcessPtr _process;
        float _weight;
        float _maxProgress = 1;
    };

    const std::vector<ProcessTask>& Tasks() const { return _tasks; }
    float Progress() const override;
    /// Also retries the members that failed.
    void Retry() override;

protected:
    /// Call it once, when the group is owned by a shared pointer.
    void Watch(std::vector<ProcessTask> tasks);
    /// Whether the group has failed.
    virtual bool CheckError(int completedCount, int errorsCount) const = 0;

private:
    void UpdateCompleteness();

    std::vector<ProcessTask> _tasks;
};

}
