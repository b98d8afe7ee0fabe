#pragma once

#include "Core/SceneLoading/LoadingSystem.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

/// Holds additive scenes for their user, each at most once. A scene that fails to load is let go.
class SceneHandleContainer final : public Object, public virtual IInjectable, public virtual IDisposable {
public:
    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override;

    ProcessPtr LoadSceneAdditive(const SceneReferencePtr& scene, LoadingSystem::InitializationMode initializationMode,
                                 LoadingPriority priority);
    void ReleaseScene(const SceneReferencePtr& scene);

    bool Contains(const SceneReferencePtr& scene) const { return _sceneHandles.Contains(scene); }
    SceneList LoadedScenes() const { return _sceneHandles.Keys(); }

private:
    Ref<LoadingSystem> _loadingSystem;
    OrderedMap<SceneReferencePtr, ResourceHandlePtr> _sceneHandles;
};

}
