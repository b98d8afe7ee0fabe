#pragma once

#include "Core/Core.h"
#include "Core/Invocation/IDeferredInvocationHandle.h"
#include "Core/MemoryManagement/MemoryWarningSeverity.h"
#include "Core/ResourceLoading/IAssetHandle.h"
#include "Core/SceneLoading/LoadingDependenciesData.h"
#include "Engine/Collections/OrderedMap.h"

namespace Kestrane::Core::Runtime::inline MemoryManagement {
class LowMemoryNotificationSystem;
}

namespace Kestrane::Core::Runtime::inline ResourceLoading {
class AssetManager;
class DeferredResourceHandle;
}

namespace Kestrane::Core::Runtime::inline SceneLoading {

class IScenePartsProvider;
class LoadingPrioritySystem;
class SceneHandleContainer;

/// The one scene loader of the game. A request loads a tree: the scene, its parts and the static scenes it needs.
class LoadingSystem final : public BaseBehaviour,
                            public virtual IInjectable,
                            public virtual IInitable,
                            public virtual IDisposable {
public:
    enum class LoadingScreenType {
        None = 0,
        Match3 = 1,
        Location = 2,
        TintBlack = 4,
        Logo = 8,
        Match3FromLocation = 16
    };
    /// How far a load takes a tree: into memory, through its contexts and preloads, or on to its main roots.
    enum class InitializationMode { None, Init, InitAndActivate };

    using LoadingDependenciesDataReference = AssetReference<LoadingDependenciesData>;
    class SceneDependenciesComparer;
    class SceneLoader;
    class SceneTreeActivator;
    class SceneTreeLoader;

    /// What `LoadingStarting` tells of a request. A listener delays the start by locking `startInvocation`.
    struct LoadStart {
        InvocationHandle startInvocation;
        ProcessPtr process;
        LoadingScreenType screenType = LoadingScreenType::None;
        LoadSceneMode mode = LoadSceneMode::Additive;
        SceneReferencePtr scene;
        bool isPreloaded = false;
    };

    static void Describe(Type<LoadingSystem>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    /// Replaces the previous single scene. Asking while that still loads is logged, and waits for it.
    ProcessPtr LoadSceneSingle(SceneReferencePtr scene, LoadingScreenType screenType);
    /// The tree stays until the caller disposes the handle.
    ResourceHandlePtr LoadSceneAdditive(SceneReferencePtr scene, InitializationMode initializationMode,
                                        LoadingPriority priority = LoadingPriority::Low);
    ProcessPtr PreloadScene(const SceneReferencePtr& scene, LoadingPriority priority = LoadingPriority::Low,
                            InitializationMode initializationMode = InitializationMode::None);
    ProcessPtr LoadStaticScene(const SceneReferencePtr& scene);
    ProcessPtr UnloadReleasedScenes(bool unloadAssets, bool resetTweens, bool finalizeScenes, bool forceDispose,
                                    bool forceAllScenes);
    /// Ends every scene and the project context, and opens the first scene again.
    void ReloadGame();
    /// Tells that `scene` loaded but that what asked for it cannot use it, for `reason`, and has given it up: a failure
    /// all the same, to whoever watches the loads. Raises `SceneUnusable`.
    void ReportUnusable(const SceneReferencePtr& scene, const std::string& reason);

    void ActivateScene(const SceneReferencePtr& scene);
    void DeactivateScene(const SceneReferencePtr& scene);
    bool IsSceneLoaded(const SceneReferencePtr& scene) const;
    bool IsSceneActive(const SceneReferencePtr& scene) const;
    Ref<Scene> GetScene(const SceneReferencePtr& scene) const;

    /// Throws `InvalidOperationError` before the first load.
    SceneList GetSceneDependencies(const SceneReferencePtr& scene) const;
    void CollectSceneTree(const SceneReferencePtr& scene, SceneList& scenes, bool collectDependencies,
                          bool collectParts) const;
    void AddScenePartsProvider(Ref<IScenePartsProvider> provider);

    /// Null before the first single load.
    ProcessPtr SingleSceneLoadingProcess() const;
    /// Whether the scenes' optimisation policies apply.
    bool IsLoadingOptimizationEnabled() const { return _isLoadingOptimizationEnabled; }
    void SetLoadingOptimizationEnabled(bool isEnabled) { _isLoadingOptimizationEnabled = isEnabled; }

    Event<const LoadStart&> LoadingStarting;
    /// A listener delays `SceneLoaded` by locking the handle.
    Event<const SceneReferencePtr&, const InvocationHandle&> LoadingCompleting;
    /// Takes the place of `LoadingCompleting` and `SceneLoaded` for a request that failed.
    Event<const SceneReferencePtr&> LoadingFailed;
    /// A loaded scene that could not be used, and why; see `ReportUnusable`.
    Event<const SceneReferencePtr&, const std::string&> SceneUnusable;
    Event<const SceneReferencePtr&> SceneLoaded;
    Event<> SingleLoadPreparing;
    /// The scene's name, and whether it was preloaded. Only `ActivateScene` raises it.
    Event<const std::string&, bool> SceneActivated;
    Event<const SceneReferencePtr&> SceneDeactivating;
    Event<const SceneReferencePtr&> SceneUnloading;

private:
    struct Request;

    void OnApplicationQuit() override;

    ResourceHandlePtr LoadScene(Request request);
    void StartRequest(const Request& request);
    ProcessPtr LoadDependenciesData();
    ProcessPtr LoadTree(const Request& request);
    void CompleteRequest(const SceneReferencePtr& scene, bool wasPreloaded);

    void OnSceneReleased(const SceneReferencePtr& scene);
    Routine UnloadNextFrame();
    void TryUnloadScenes(bool shouldUnloadAssets, bool forceDispose);
    void OnLowMemoryWarning(MemoryWarningSeverity severity);

    const LoadingDependenciesData::IDependencies* FindEntry(const SceneReferencePtr& scene) const;
    bool IsMemoryLow() const;

    LoadingDependenciesDataReference _dependenciesDataRef;

    Ref<LoadingPrioritySystem> _loadingPrioritySystem;
    Ref<LowMemoryNotificationSystem> _lowMemoryNotificationSystem;
    Ref<AssetManager> _assetManager;
    std::shared_ptr<Instantiator> _instantiator;
    std::shared_ptr<SceneAssetsDatabase> _sceneAssetsDatabase;

    AssetHandlePtr<LoadingDependenciesData> _loadingDependenciesHandle;
    std::shared_ptr<LoadingDependenciesData> _dependenciesData;
    std::shared_ptr<SceneLoader> _sceneLoader;
    /// These two exist once the dependencies data has been loaded.
    std::shared_ptr<SceneTreeActivator> _sceneTreeActivator;
    std::shared_ptr<SceneTreeLoader> _sceneTreeLoader;

    SceneReferencePtr _singleScene;
    ResourceHandlePtr _singleSceneHandle;
    OrderedMap<SceneReferencePtr, ResourceHandlePtr> _staticSceneHandles;
    std::shared_ptr<SceneHandleContainer> _preloadedScenesHandleContainer;
    std::vector<Ref<IScenePartsProvider>> _scenePartsProviders;
    RoutineHandle _unloadRoutine;
    bool _isLoadingOptimizationEnabled = true;
    /// The run is quitting or reloading: nothing more is loaded, and nothing unloads of its own accord.
    bool _isEnding = false;
};

}
