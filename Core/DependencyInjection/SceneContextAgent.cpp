/*
 * Hands the root objects of its own scene to the contexts of the scenes it depends on. Those
 * contexts should be registered by then, since the lookup otherwise logs an error or throws.
 * Without dependencies it adds nothing, and there is no fallback to the project context.
 */
#include "Core/DependencyInjection/SceneContextAgent.h"

#include "Core/DependencyInjection/ProjectContext.h"
#include "Core/DependencyInjection/SceneContext.h"
#include "Core/SceneLoading/LoadingSystem.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

KESTRANE_TYPE(SceneContextAgent, BaseBehaviour, ISceneInitingHandler);

void SceneContextAgent::OnSceneIniting() {
    const Ref<ProjectContext> project = ProjectContext::Instance();
    const Ref<Scene> scene = GetGameObject()->GetScene();
    const auto sceneReference = Required(project->Container().Resolve<SceneAssetsDatabase>()).FindRef(scene);
    for (const auto& dependency : project->Container().Resolve<LoadingSystem>()->GetSceneDependencies(sceneReference)) {
        const Ref<SceneContext> context = project->GetSceneContextRegistry().GetSceneContext(dependency);
        // Each context gets every root, so with two dependencies a root is added twice, once to
        // each.
        for (const Ref<GameObject>& root : scene->RootObjects()) {
            context->AddRootObject(root);
        }
    }
}

}
