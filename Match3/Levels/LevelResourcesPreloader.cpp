/*
 * Keeps one load handle and one expected instance count per asset, keyed by asset GUID.
 * AddToPreload registers a reference and starts its load at once, so Preload starts no loads
 * itself: it gathers the load processes of the registered handles into one parallel process. When
 * that completes, Preloaded is raised. The handles stay in the map for Get until Dispose releases
 * them.
 */
#include "Match3/Levels/LevelResourcesPreloader.h"

#include "Core/AsyncProcesses/ParallelAsyncProcess.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"

namespace Kestrane::Match3::Runtime::inline Levels {

KESTRANE_TYPE(LevelResourcesPreloader, BaseBehaviour, IResourcePreloader, IInjectable, IDisposable);

void LevelResourcesPreloader::InjectDependencies(DependencyContainer& container) {
    _assetManager = container.Resolve<AssetManager>();
    _sceneAssetsDatabase = container.Resolve<SceneAssetsDatabase>();
}

// Returns null for an unset reference, which AddToPreload takes as nothing to load. Three calls
// for one asset give counts of 5, 6 and 7 but a single entry, so its handle is loaded once.
LevelResourcesPreloader::ResourceData* LevelResourcesPreloader::Register(const AssetReferenceBase& reference) {
    if (!reference.IsSet()) {
        return nullptr;
    }
    const std::string guid = reference.AssetGUID();
    ResourceData* data = _resources.Find(guid);
    if (!data) {
        data = &_resources.Add(guid, {});
    }
    // A pool's worth for the first, and one more for each further instance.
    data->count = data->count == 0 ? InitalPoolCount : data->count + 1;
    return data;
}

SceneReferencePtr LevelResourcesPreloader::OwnScene() const {
    return Required(_sceneAssetsDatabase).FindRef(GetGameObject()->GetScene());
}

ProcessPtr LevelResourcesPreloader::Preload() {
    _preloadProcessCache.clear();
    _preloadProcessCache.reserve(static_cast<std::size_t>(_resources.Count()));
    for (const auto& [guid, data] : _resources) {
        if (data.count > 0 && data.handle) {
            _preloadProcessCache.push_back(data.handle->LoadProcess());
        }
    }
    ProcessPtr process = ParallelAsyncProcess::Create(_preloadProcessCache);
    // Stored before the callback is attached, so that OnPreloaded clears it even if it were to run
    // at once.
    _preloadProcess = process;
    process->DoWhenCompleted({this, &LevelResourcesPreloader::OnPreloaded});
    return process;
}

void LevelResourcesPreloader::OnPreloaded() {
    for (auto& [guid, data] : _resources) {
        if (data.count == 0) {
            if (const auto handle = std::exchange(data.handle, nullptr)) {
                handle->Dispose();
            }
        }
    }
    Preloaded.Raise();
    _preloadProcess = nullptr;
}

void LevelResourcesPreloader::Dispose() {
    for (auto& [guid, data] : _resources) {
        if (const auto handle = std::exchange(data.handle, nullptr)) {
            handle->Dispose();
        }
        data.count = 0;
    }
    _resources.Clear();
}

}
