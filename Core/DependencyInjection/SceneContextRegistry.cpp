/*
 * Maps scenes to their contexts and explains failed lookups. A registered context is returned
 * directly; otherwise the lookup inspects the scene step by step, so that the error names the
 * first thing that is absent.
 */
#include "Core/DependencyInjection/SceneContextRegistry.h"

#include "Core/DependencyInjection/ProjectContext.h"
#include "Core/DependencyInjection/SceneContext.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"
#include "Core/Utils/SceneUtils.h"
#include "Engine/Strings/Format.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

void SceneContextRegistry::RegisterSceneContext(const std::shared_ptr<SceneReference>& sceneReference,
                                                Ref<SceneContext> context) {
    // Rejected here, so that no context is stored under an empty key.
    if (!sceneReference) {
        throw ArgumentNullError("sceneReference");
    }
    _sceneContexts.Add(sceneReference, context);
}

void SceneContextRegistry::UnregisterSceneContext(const std::shared_ptr<SceneReference>& sceneReference) {
    _sceneContexts.Remove(sceneReference);
}

Ref<SceneContext> SceneContextRegistry::GetSceneContext(const std::shared_ptr<SceneReference>& sceneReference) const {
    // The normal path ends here; all that follows runs only for an unregistered scene.
    if (const Ref<SceneContext>* context = _sceneContexts.Find(sceneReference)) {
        return *context;
    }
    const std::string prefix =
        Format("[IoC] SceneContext for scene '{0}' is not registered in SceneContextRegistry ", sceneReference);
    const auto database = ProjectContext::Instance()->Container().Resolve<SceneAssetsDatabase>();
    const Ref<Scene> scene = SceneManager::FindByPath(Required(sceneReference).GetScenePath(Required(database)));
    if (!scene) {
        throw InvalidOperationError(prefix + "(failed to find scene)");
    }
    if (!scene->IsLoaded()) {
        throw InvalidOperationError(prefix + "(scene is not loaded)");
    }
    // Narrows the search to the scene's context root, so a context elsewhere in the scene is not
    // found.
    const Ref<SceneRoot> root = SceneUtils::FindSceneRoot(scene, SceneRootType::Context);
    if (!root) {
        throw InvalidOperationError(prefix + "(scene is loaded, failed to find Context scene root)");
    }
    // Inactive objects are included, because an inactive context root is one of the states the
    // message reports.
    const Ref<SceneContext> context = root->GetComponentInChildren<SceneContext>(Inactive::Include);
    const std::string message =
        prefix + Format("(scene is loaded, {0} SceneContext component manually, context root active: {1})",
                        context ? "found" : "failed to find", root->IsActivated());
    if (!context) {
        throw InvalidOperationError(message);
    }
    // An unregistered context is still returned, after an error is logged. It is not added to the
    // map, so the next lookup searches and logs again.
    Log::Error(message);
    return context;
}

}
