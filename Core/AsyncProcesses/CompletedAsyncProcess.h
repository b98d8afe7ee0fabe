#pragma once

#include "Core/AsyncProcesses/BaseAsyncProcess.h"

namespace Kestrane::Core::Runtime::inline AsyncProcesses {

/// What an operation returns when it has nothing to do.
class CompletedAsyncProcess final : public BaseAsyncProcess {
public:
    CompletedAsyncProcess() { OnCompleted(); }

    static ProcessPtr Instance() { return Shared(&Services::Get<CompletedAsyncProcess>()); }

    float Progress() const override { return 1; }
};

}
