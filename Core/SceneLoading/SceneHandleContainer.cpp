/*
 * Keeps one handle per additive scene, so a repeated request shares the load already begun and a
 * release disposes the one handle held. The loading system has to be injected before the first
 * load.
 */
#include "Core/SceneLoading/SceneHandleContainer.h"

#include "Core/DependencyInjection/DependencyContainer.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

void SceneHandleContainer::InjectDependencies(DependencyContainer& container) {
    _loadingSystem = container.Resolve<LoadingSystem>();
}

void SceneHandleContainer::Dispose() {
    // LoadedScenes returns a list of its own, so entries can be removed while the loop runs.
    for (const SceneReferencePtr& scene : LoadedScenes()) {
        ReleaseScene(scene);
    }
}

ProcessPtr SceneHandleContainer::LoadSceneAdditive(const SceneReferencePtr& scene,
                                                   LoadingSystem::InitializationMode initializationMode,
                                                   LoadingPriority priority) {
    if (const ResourceHandlePtr* held = _sceneHandles.Find(scene)) {
        return (*held)->LoadProcess();
    }
    const ResourceHandlePtr handle = _loadingSystem->LoadSceneAdditive(scene, initializationMode, priority);
    _sceneHandles.Add(scene, handle);
    handle->LoadProcess()->DoWhenErrorOccured(
        {this, [this, scene, failed = Ref<IResourceHandle>(handle)](const std::exception_ptr&) {
             // The scene may have been released and asked for again before the error arrives;
             // comparing handles keeps an old failure from releasing the newer load.
             if (const ResourceHandlePtr* held = _sceneHandles.Find(scene); held && failed == held->get()) {
                 ReleaseScene(scene);
             }
         }});
    return handle->LoadProcess();
}

void SceneHandleContainer::ReleaseScene(const SceneReferencePtr& scene) {
    if (const ResourceHandlePtr* held = _sceneHandles.Find(scene)) {
        // The copy keeps the handle alive after Remove has dropped the map's own pointer.
        const ResourceHandlePtr handle = *held;
        _sceneHandles.Remove(scene);
        handle->Dispose();
    }
}

}
