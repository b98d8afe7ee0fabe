#pragma once

#include "Core/AsyncProcesses/AsyncOperationProcess.h"
#include "Core/General/ReferenceCounter.h"
#include "Core/Invocation/ActionDisposable.h"
#include "Core/ResourceLoading/IAssetHandle.h"

namespace Kestrane::Core::Runtime::inline ResourceLoading {

/// Completes whether or not the asset could be loaded.
using LoadAssetProcess = AsyncOperationHandleProcess<AssetLoad>;

/// One caller's hold on a load that may be shared.
template <class T>
class AssetHandle final : public ActionDisposable, public IAssetHandle<T> {
public:
    explicit AssetHandle(std::shared_ptr<LoadAssetProcess> loadProcess) : _loadProcess(std::move(loadProcess)) {}

    ProcessPtr LoadProcess() const override { return _loadProcess; }
    Loaded<T> GetAsset() const override { return _loadProcess->Operation()->template Result<T>(); }

private:
    std::shared_ptr<LoadAssetProcess> _loadProcess;
};

/// The current load of one asset, and the count of its handles. A handle counts only against the load it came from.
class AssetHandleHolder final : public Object {
public:
    bool IsInitialized() const { return _loadProcess != nullptr; }
    bool IsReferenced() const { return _refCounter && _refCounter->Count() > 0; }
    std::shared_ptr<Object> BaseAsset() const;

    /// `releaseAction` runs when the last handle has been disposed, before the load is released.
    void Initialize(std::shared_ptr<LoadAssetProcess> loadProcess, Action<> releaseAction);
    /// Logs an error, and is null, without a load.
    template <class T>
    AssetHandlePtr<T> Acquire() {
        const auto handle = std::make_shared<AssetHandle<T>>(_loadProcess);
        return Count(*handle) ? handle : nullptr;
    }
    void Release();

private:
    bool Count(ActionDisposable& handle);

    std::shared_ptr<LoadAssetProcess> _loadProcess;
    std::shared_ptr<ReferenceCounter> _refCounter;
};

}
