/*
 * Keeps one entry for each asset key, with the shared load and the scenes that depend on it. A
 * request notes its scene and starts a load only if none is live. The entry is emptied when its
 * last handle or its last scene goes, but it stays in the map, ready for a new load, until
 * `Dispose`.
 */
#include "Core/ResourceLoading/AssetManager.h"

#include "Core/SceneLoading/LoadingSystem.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline ResourceLoading {

KESTRANE_TYPE(AssetManager);

void AssetManager::Describe(Type<AssetManager>& type) {
    type.Is<BaseBehaviour, IInjectable, IDisposable, IObjectLifetimeOrderProvider>();
}

void AssetManager::InjectDependencies(DependencyContainer& container) {
    _loadingSystem = container.Resolve<LoadingSystem>();
    _sceneAssetsDatabase = container.Resolve<SceneAssetsDatabase>();
    _loadingSystem->SceneLoaded += {this, &AssetManager::OnSceneLoaded};
    _loadingSystem->SceneUnloading += {this, &AssetManager::OnSceneUnloading};
}

void AssetManager::Dispose() {
    for (auto& [key, data] : _assets) {
        if (data.handleHolder.IsReferenced()) {
            const std::shared_ptr<Object> asset = data.handleHolder.BaseAsset();
            // An asset that is still held is reported and then released all the same. Without a
            // loaded object to name, the message gives the key.
            Log::Error(
                fmt::format("Asset {} is not released before AssetManager dispose.", asset ? asset->ToString() : key),
                asset.get());
        }
        data.Release();
    }
    _assets.Clear();
    _loadingSystem->SceneLoaded -= {this, &AssetManager::OnSceneLoaded};
    _loadingSystem->SceneUnloading -= {this, &AssetManager::OnSceneUnloading};
}

void AssetManager::AssetData::Release() {
    handleHolder.Release();
    dependentScenes.Clear();
}

AssetHandleHolder& AssetManager::Load(const AssetReferenceBase& reference, const SceneReferencePtr& dependentScene) {
    AssetData& data = _assets[reference.Key()];
    // With no valid scene the asset is tied to none by this request, and scene events leave it
    // alone unless another request names one.
    if (dependentScene && dependentScene->IsValid(*_sceneAssetsDatabase)) {
        data.dependentScenes.Add(dependentScene);
    }
    if (!data.handleHolder.IsInitialized()) {
        // The callback refers to this entry in place, so the entry must neither move nor be erased
        // while its load is live.
        data.handleHolder.Initialize(LoadAssetProcess::Create([reference] { return reference.LoadAsync(); }),
                                     [&data] { data.Release(); });
    }
    return data.handleHolder;
}

void AssetManager::OnSceneLoaded(const SceneReferencePtr& scene) {
    for (auto& [key, data] : _assets) {
        if (data.dependentScenes.Contains(scene) && !data.handleHolder.IsReferenced()) {
            data.Release();
        }
    }
}

void AssetManager::OnSceneUnloading(const SceneReferencePtr& scene) {
    for (auto& [key, data] : _assets) {
        // An entry that never had this scene is skipped, even if it has no scenes at all. With
        // scenes A and B, unloading A keeps the asset, and unloading B then releases it even if
        // handles are still held.
        if (data.dependentScenes.Remove(scene) && data.dependentScenes.IsEmpty()) {
            data.Release();
        }
    }
}

}
