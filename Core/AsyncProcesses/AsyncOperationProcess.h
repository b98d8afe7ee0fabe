#pragma once

#include "Core/AsyncProcesses/BaseAsyncProcess.h"

namespace Kestrane::Core::Runtime::inline AsyncProcesses {

/// Follows an operation of the engine. It completes even if the operation fails, which is logged: callers test the
/// result.
class AsyncOperationProcess : public BaseAsyncProcess {
public:
    using OperationFunc = Delegate<std::shared_ptr<AsyncOperation>()>;

    /// Starts the operation now.
    static std::shared_ptr<AsyncOperationProcess> Create(OperationFunc operationFunc);

    float Progress() const override { return _operation->Progress(); }
    void Retry() override;

protected:
    explicit AsyncOperationProcess(OperationFunc operationFunc) : _operationFunc(std::move(operationFunc)) {}

    void StartOperation();
    const std::shared_ptr<AsyncOperation>& CurrentOperation() const { return _operation; }

private:
    void OnOperationDone(const Ref<AsyncOperation>& operation);

    OperationFunc _operationFunc;
    std::shared_ptr<AsyncOperation> _operation;
};

/// The same for an operation with a result: an `AssetLoad` or a `SceneLoad`.
template <class T>
class AsyncOperationHandleProcess final : public AsyncOperationProcess {
public:
    static std::shared_ptr<AsyncOperationHandleProcess> Create(Delegate<std::shared_ptr<T>()> operationFunc) {
        std::shared_ptr<AsyncOperationHandleProcess> process(
            new AsyncOperationHandleProcess([operationFunc] { return operationFunc(); }));
        process->StartOperation();
        return process;
    }

    std::shared_ptr<T> Operation() const { return std::static_pointer_cast<T>(CurrentOperation()); }

private:
    using AsyncOperationProcess::AsyncOperationProcess;
};

}
