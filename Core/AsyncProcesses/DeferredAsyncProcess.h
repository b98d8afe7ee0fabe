#pragma once

#include "Core/AsyncProcesses/BaseAsyncProcess.h"

namespace Kestrane::Core::Runtime::inline AsyncProcesses {

/// Stands for a process that does not exist yet.
class DeferredAsyncProcess final : public BaseAsyncProcess {
public:
    static std::shared_ptr<DeferredAsyncProcess> Create() { return std::make_shared<DeferredAsyncProcess>(); }

    /// From now on it follows `loadProcess`; null completes it.
    void BeginProcess(ProcessPtr loadProcess);
    float Progress() const override;
    void Retry() override;

private:
    void Finish();

    ProcessPtr _process;
};

}
