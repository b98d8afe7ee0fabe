/*
 * Declares the part of LoadingSystem that loads scenes, singly or additively, and unloads them
 * again. Both public load calls hand back a resource handle that stands for the request, while the
 * unload calls return a process. It keeps a reference to the system it was made for, a reference
 * to the loader scene and a flag for single loads being prepared.
 */
#pragma once

#include "Core/SceneLoading/LoadingSystem.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

/// Turns a request into its weighted steps, and decides which released scenes leave, and in which order.
class LoadingSystem::SceneTreeLoader final : public Object {
public:
    /// The empty scene that is active between two single scenes.
    static constexpr const char* LoaderSceneName = "__Loading__";

    // Takes a reference, so the loading system has to exist before its loader does.
    explicit SceneTreeLoader(LoadingSystem& loadingSystem) : _loadingSystem(&loadingSystem) {}

    ResourceHandlePtr LoadSingle(const SceneReferencePtr& scene, const ResourceHandlePtr& prevSingleSceneHandle,
                                 LoadingPriority priority);
    ResourceHandlePtr LoadAdditive(const SceneReferencePtr& scene, InitializationMode initializationMode,
                                   LoadingPriority priority);
    /// True while a single load releases the scenes that it replaces.
    bool IsSingleLoadPreparing() const { return _isSingleLoadPreparing; }

    ProcessPtr UnloadReleasedScenes(bool unloadAssets, bool resetTweens, bool finalizeScenes, bool forceDispose,
                                    bool forceAllScenes);
    ProcessPtr UnloadScenes(const SceneList& scenes);

    bool ShouldOptimizeScenePreloading(const SceneReferencePtr& scene) const;
    bool ShouldOptimizeSceneUnloading(const SceneReferencePtr& scene) const;

private:
    void PrepareSingleLoad(const ResourceHandlePtr& prevSingleSceneHandle);
    ResourceHandlePtr LoadSceneInternal(const SceneReferencePtr& scene, bool isSingle,
                                        InitializationMode initializationMode, LoadingPriority priority);
    ProcessPtr LoadStaticDependencies(const SceneReferencePtr& scene);
    // The handle comes in by non-const reference, so changes made to it reach the caller's own
    // object.
    ProcessPtr LoadScenes(const SceneList& tree, DeferredResourceHandle& treeHandle);
    ProcessPtr LeaveLoaderScene(const SceneReferencePtr& scene);

    bool ShouldOptimizeSceneLoading(SceneOptimizationPolicy policy) const;
    SceneList CollectScenesToUnload(bool forceAllScenes) const;
    // Takes the list by value, so putting it in order leaves the caller's list as it was.
    SceneList InUnloadingOrder(SceneList scenes) const;
    ProcessPtr UnloadScenesInternal(const SceneList& scenes, bool resetTweens);

    Ref<LoadingSystem> _loadingSystem;
    Ref<Scene> _loaderScene;
    // Reported by IsSingleLoadPreparing(); false for a new loader.
    bool _isSingleLoadPreparing = false;
};

}
