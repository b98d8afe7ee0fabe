#pragma once

#include "Core/AsyncProcesses/DeferredAsyncProcess.h"
#include "Core/ResourceLoading/IAssetHandle.h"

namespace Kestrane::Core::Runtime::inline ResourceLoading {

/// A handle that is given out before the load that it stands for has started.
template <class THandle>
class BaseDeferredResourceHandle : public Object, public virtual IResourceHandle {
public:
    ProcessPtr LoadProcess() const override { return _loadProcess; }
    void BeginProcess(ProcessPtr process) { _loadProcess->BeginProcess(std::move(process)); }

    const std::shared_ptr<THandle>& Handle() const { return _handle; }
    void SetHandle(std::shared_ptr<THandle> handle) { _handle = std::move(handle); }

    /// Lets a load that is still under way see that nobody wants it any more.
    bool IsDisposed() const { return _isDisposed; }
    void Dispose() override {
        _isDisposed = true;
        if (const std::shared_ptr<THandle> handle = std::exchange(_handle, nullptr)) {
            handle->Dispose();
        }
    }

private:
    std::shared_ptr<DeferredAsyncProcess> _loadProcess = DeferredAsyncProcess::Create();
    std::shared_ptr<THandle> _handle;
    bool _isDisposed = false;
};

class DeferredResourceHandle final : public BaseDeferredResourceHandle<IResourceHandle> {};

template <class T>
class DeferredAssetHandle final : public BaseDeferredResourceHandle<IAssetHandle<T>>, public IAssetHandle<T> {
public:
    Loaded<T> GetAsset() const override { return this->Handle() ? this->Handle()->GetAsset() : nullptr; }
};

}
