/*
 * Gives out counted handles to assets, with one live load behind all the handles to the same key.
 * The template adds only the asset type; an untyped part finds or starts the load. Scene events
 * and disposal can end a load before its handles do.
 */
#pragma once

#include "Core/Core.h"
#include "Core/ResourceLoading/AssetHandleHolder.h"
#include "Core/SceneLoading/SceneReference.h"
#include "Engine/Collections/OrderedMap.h"
#include "Engine/Collections/OrderedSet.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {
class LoadingSystem;
}

namespace Kestrane::Core::Runtime::inline ResourceLoading {

/// Shares one load of an asset among all who ask. The asset is released with its last handle, or when the last scene
/// that depends on it unloads.
class AssetManager final : public BaseBehaviour,
                           public virtual IInjectable,
                           public virtual IDisposable,
                           public IObjectLifetimeOrderProvider {
public:
    static void Describe(Type<AssetManager>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override;
    int Order() const override { return -20; }

    template <class T>
    AssetHandlePtr<T> LoadAssetAsync(const AssetReference<T>& reference, const SceneReferencePtr& dependentScene = {}) {
        // Two calls for one key give two handles, and disposing one of them leaves the load alive
        // for the other.
        return Load(reference, dependentScene).template Acquire<T>();
    }

private:
    struct AssetData {
        AssetHandleHolder handleHolder;
        OrderedSet<SceneReferencePtr> dependentScenes;

        // Ends the load however many handles remain, and forgets the scenes, so that the next load
        // starts with none.
        void Release();
    };

    AssetHandleHolder& Load(const AssetReferenceBase& reference, const SceneReferencePtr& dependentScene);
    void OnSceneLoaded(const SceneReferencePtr& scene);
    void OnSceneUnloading(const SceneReferencePtr& scene);

    Ref<LoadingSystem> _loadingSystem;
    std::shared_ptr<SceneAssetsDatabase> _sceneAssetsDatabase;
    // By the key of the reference. Only `Dispose` removes entries.
    OrderedMap<std::string, AssetData> _assets;
};

}
