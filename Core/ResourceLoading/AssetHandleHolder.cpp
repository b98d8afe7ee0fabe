/*
 * Ties a load to the count of its handles: the last one to go runs the owner's action, then
 * releases the load.
 */
#include "Core/ResourceLoading/AssetHandleHolder.h"

namespace Kestrane::Core::Runtime::inline ResourceLoading {

std::shared_ptr<Object> AssetHandleHolder::BaseAsset() const {
    return _loadProcess ? _loadProcess->Operation()->Result<Object>() : nullptr;
}

void AssetHandleHolder::Initialize(std::shared_ptr<LoadAssetProcess> loadProcess, Action<> releaseAction) {
    _loadProcess = std::move(loadProcess);
    _refCounter = std::make_shared<ReferenceCounter>(Action<>(this, [this, releaseAction = std::move(releaseAction)] {
        releaseAction();
        Release();
    }));
}

void AssetHandleHolder::Release() {
    _refCounter = nullptr;
    // Taken out before it is released, so a second call does nothing. That happens whenever the
    // owner's action has itself called `Release`.
    if (const std::shared_ptr<LoadAssetProcess> process = std::exchange(_loadProcess, nullptr)) {
        process->Operation()->Release();
    }
}

bool AssetHandleHolder::Count(ActionDisposable& handle) {
    if (!IsInitialized()) {
        Log::Error("Using not initialized asset handle holder");
        return false;
    }
    _refCounter->Aquire(handle);
    return true;
}

}
