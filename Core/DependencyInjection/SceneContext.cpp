/*
 * Ties a context to its scene: scene initialisation records the roots and registers the context,
 * and waking or disposal may take it out again. `OnSceneIniting` must come before
 * `GetParentContainers`, which relies on the scene reference and registry stored there.
 */
#include "Core/DependencyInjection/SceneContext.h"

#include "Core/DependencyInjection/ProjectContext.h"
#include "Core/SceneLoading/LoadingSystem.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

KESTRANE_TYPE(SceneContext, Context, ISceneInitingHandler, IDisposable);

void SceneContext::AddRootObject(Ref<GameObject> gameObject) {
    // Drops roots destroyed since the last call, so that the list does not collect dead handles.
    std::erase_if(_rootObjects, [](const Ref<GameObject>& root) { return !root; });
    _rootObjects.push_back(gameObject);
    if (IsInitialized()) {
        InjectGameObject(gameObject);
    }
}

void SceneContext::OnSceneIniting() {
    const Ref<Scene> scene = GetGameObject()->GetScene();
    // Replaces the whole list, so a root added before this point is lost.
    _rootObjects = scene->RootObjects();
    const Ref<ProjectContext> project = ProjectContext::Instance();
    _sceneReference = Required(project->Container().Resolve<SceneAssetsDatabase>()).FindRef(scene);
    project->GetSceneContextRegistry().RegisterSceneContext(_sceneReference, this);
    // Set only after registration succeeds. If the scene already has a context, registration
    // throws, and `Dispose` then leaves that other context's entry alone.
    _sceneContextRegistry = &project->GetSceneContextRegistry();
}

void SceneContext::Awake() {
    try {
        Context::Awake();
    } catch (...) {
        Dispose();
        throw;
    }
}

void SceneContext::Dispose() {
    if (_sceneContextRegistry) {
        _sceneContextRegistry->UnregisterSceneContext(_sceneReference);
    }
}

std::vector<std::shared_ptr<DependencyContainer>> SceneContext::GetParentContainers() {
    DependencyContainer& project = ProjectContext::Instance()->Container();
    std::vector<std::shared_ptr<DependencyContainer>> parents;
    for (const auto& dependency : project.Resolve<LoadingSystem>()->GetSceneDependencies(_sceneReference)) {
        parents.push_back(Shared(&_sceneContextRegistry->GetSceneContext(dependency)->Container()));
    }
    // The project is a direct parent only of a scene without dependencies. With two dependencies,
    // the result is those two containers and not the project's.
    if (parents.empty()) {
        parents.push_back(Shared(&project));
    }
    return parents;
}

}
