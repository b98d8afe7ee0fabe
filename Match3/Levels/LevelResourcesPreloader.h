#pragma once

#include "Core/AsyncProcesses/BaseAsyncProcess.h"
#include "Core/Core.h"
#include "Core/ResourceLoading/AssetManager.h"
#include "Core/ResourceLoading/IAssetHandle.h"
#include "Core/ResourceLoading/IResourceHandle.h"
#include "Core/ResourceLoading/IResourcePreloader.h"
#include "Core/SceneLoading/SceneReference.h"
#include "Engine/Collections/OrderedMap.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {
class SceneAssetsDatabase;
}

namespace Kestrane::Match3::Runtime::inline Levels {

/// Loads every chip view that the level may need before it is shown, and holds them until it ends.
class LevelResourcesPreloader final : public BaseBehaviour,
                                      public virtual IResourcePreloader,
                                      public virtual IInjectable,
                                      public virtual IDisposable {
public:
    Event<> Preloaded;

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override;

    /// Starts the load the first time. A reference that is not set is ignored.
    template <class T>
    void AddToPreload(const AssetReference<T>& reference) {
        if (ResourceData* data = Register(reference); data && !data->handle) {
            data->handle = _assetManager->LoadAssetAsync(reference, OwnScene());
        }
    }

    /// Empty unless it is registered and has loaded. Throws `InvalidCastError` if it was registered as another type.
    template <class T>
    Loaded<T> Get(const AssetReference<T>& reference) const {
        const ResourceData* data = reference.IsSet() ? _resources.Find(reference.AssetGUID()) : nullptr;
        if (!data || !data->handle) {
            return nullptr;
        }
        const auto* handle = dynamic_cast<const IAssetHandle<T>*>(data->handle.get());
        if (!handle) {
            throw InvalidCastError("'" + reference.Key() + "' was preloaded as another type.");
        }
        return handle->GetAsset();
    }

    PreloadStage Stage() const override { return PreloadStage::Default; }
    ProcessPtr Preload() override;

private:
    static constexpr int InitalPoolCount = 5;

    struct ResourceData {
        ResourceHandlePtr handle;
        /// How many instances to expect.
        int count = 0;
    };

    ResourceData* Register(const AssetReferenceBase& reference);
    void OnPreloaded();
    SceneReferencePtr OwnScene() const;

    Ref<AssetManager> _assetManager;
    std::shared_ptr<SceneAssetsDatabase> _sceneAssetsDatabase;
    OrderedMap<std::string, ResourceData> _resources;
    std::vector<ProcessPtr> _preloadProcessCache;
    /// While one runs.
    ProcessPtr _preloadProcess;
};

}
