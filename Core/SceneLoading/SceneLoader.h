#pragma once

#include "Core/General/ReferenceCounter.h"
#include "Core/SceneLoading/LoadingSystem.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

/// Loads and unloads single scenes, and counts who holds each.
class LoadingSystem::SceneLoader final : public Object {
public:
    /// Adopts the open scenes that the database knows, as held by nobody.
    explicit SceneLoader(std::shared_ptr<SceneAssetsDatabase> database);

    /// A scene that cannot be read is logged and forgotten, and fails the handle's process.
    ResourceHandlePtr LoadScene(const SceneReferencePtr& scene, LoadSceneMode mode);
    ProcessPtr UnloadScene(const SceneReferencePtr& scene);

    SceneList ReleasedScenes() const;
    SceneList LoadedScenes() const { return _loadedSceneData.Keys(); }
    bool IsSceneLoaded(const SceneReferencePtr& scene) const;
    Ref<Scene> GetScene(const SceneReferencePtr& scene) const;
    void SetActiveScene(const SceneReferencePtr& scene) const;

    /// The last handle of the scene has been disposed.
    Event<const SceneReferencePtr&> SceneReleased;
    Event<const SceneReferencePtr&> SceneUnloading;

private:
    struct LoadedSceneData {
        ProcessPtr loadingProcess;
        std::shared_ptr<ReferenceCounter> refCounter;
    };

    LoadedSceneData& Track(const SceneReferencePtr& scene, ProcessPtr loadingProcess);
    ProcessPtr ReadScene(const SceneReferencePtr& scene, LoadSceneMode mode) const;

    std::shared_ptr<SceneAssetsDatabase> _sceneAssetsDatabase;
    OrderedMap<SceneReferencePtr, LoadedSceneData> _loadedSceneData;
    OrderedMap<SceneReferencePtr, ProcessPtr> _unloadingProcesses;
};

}
