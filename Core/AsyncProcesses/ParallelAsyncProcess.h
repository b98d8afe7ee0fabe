#pragma once

#include "Core/AsyncProcesses/GroupAsyncProcess.h"

namespace Kestrane::Core::Runtime::inline AsyncProcesses {

/// Waits for processes that already run. It fails only when none is pending any more.
class ParallelAsyncProcess final : public GroupAsyncProcess {
public:
    /// Null entries are skipped.
    static std::shared_ptr<ParallelAsyncProcess> Create(const std::vector<ProcessPtr>& processes);
    static std::shared_ptr<ParallelAsyncProcess> CreateWeighted(std::vector<ProcessTask> tasks);

private:
    ParallelAsyncProcess() = default;

    bool CheckError(int completedCount, int errorsCount) const override;
};

}
