#pragma once

#include "Core/AsyncProcesses/GroupAsyncProcess.h"

namespace Kestrane::Core::Runtime::inline AsyncProcesses {

/// Starts its first step at once and each later one inside the completion of the one before. A failure stops it.
class SequentialAsyncProcess final : public GroupAsyncProcess {
public:
    /// A step: a lambda, `{this, &Foo::Load}` or `{delegate, weight}`. It may return null for nothing to wait for.
    struct SequentialTask {
        SequentialTask() = default;
        SequentialTask(Delegate<ProcessPtr()> start, float stepWeight)
            : startProcessFunc(std::move(start)), weight(stepWeight) {}

        template <class F>
        requires std::is_invocable_r_v<ProcessPtr, F&> SequentialTask(F start) : startProcessFunc(std::move(start)) {}

        template <class T, class F>
        SequentialTask(T* target, F start) : startProcessFunc(target, std::move(start)) {}

        Delegate<ProcessPtr()> startProcessFunc;
        float weight = 1;
    };

    /// Empty tasks are skipped.
    static std::shared_ptr<SequentialAsyncProcess> Create(const std::vector<SequentialTask>& tasks);

private:
    SequentialAsyncProcess() = default;

    bool CheckError(int /*completedCount*/, int errorsCount) const override { return errorsCount > 0; }
};

}
