#pragma once

#include "Core/SceneLoading/LoadingSystem.h"
#include "Core/SceneLoading/SceneRoot.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

/// Switches the roots of scenes on and off: the context root builds and disposes a scene's context, the main root runs
/// its content.
class LoadingSystem::SceneTreeActivator final : public Object {
public:
    explicit SceneTreeActivator(LoadingSystem& loadingSystem) : _loadingSystem(&loadingSystem) {}

    /// The scene and its parts.
    SceneList CollectSceneTree(const SceneReferencePtr& scene) const;

    /// Fails, with the error that its context has already logged, at the first scene whose context fails to wake; the
    /// contexts of the scenes after it leave the registry without starting.
    ProcessPtr InitSceneTree(const SceneList& sceneTree, LoadingPriority priority) const;
    ProcessPtr PreloadSceneProcess(const SceneList& sceneTree) const;
    void ActivateScene(const SceneReferencePtr& scene) const;

    void DeactivateScene(const SceneReferencePtr& scene) const;
    void DisposeScene(const SceneReferencePtr& scene) const;
    void DisposeSceneTree(const SceneReferencePtr& scene) const;
    /// Disposes them, dependants first. Unless forced, a scene that preserves its context is only deactivated.
    void FinalizeScenes(const SceneList& scenes, bool forceDispose) const;

    bool IsSceneActive(const SceneReferencePtr& scene) const;

private:
    /// Empty unless the scene is loaded.
    Ref<SceneRoot> FindSceneRoot(const SceneReferencePtr& scene, SceneRootType type) const;
    ProcessPtr PreloadScene(const SceneReferencePtr& scene) const;
    void DeactivateSceneRoots(const SceneReferencePtr& scene, bool deactivateMainRoot,
                              bool deactivateContextRoot) const;

    Ref<LoadingSystem> _loadingSystem;
};

}
