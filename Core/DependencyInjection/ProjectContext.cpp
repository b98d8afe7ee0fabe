/*
 * Keeps one project context for the run and makes it on demand. A request takes the remembered
 * handle, then a context found in the open scenes, then a fresh clone of the prefab. Disposal
 * clears the handle, which starts that search over.
 */
#include "Core/DependencyInjection/ProjectContext.h"

#include "Core/DependencyInjection/SceneContextRegistry.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

namespace {

struct CurrentProjectContext {
    Ref<ProjectContext> instance;
};

Ref<ProjectContext> CreateProjectContext() {
    // Checked before loading, so that a missing prefab is reported as such.
    if (!Assets::Exists(ProjectContext::AddressablePath)) {
        throw InvalidOperationError("Project context prefab is not found!");
    }
    const Ref<GameObject> gameObject = Assets::Load<GameObject>(ProjectContext::AddressablePath)->Clone();
    const Ref<ProjectContext> context = gameObject->GetComponent<ProjectContext>();
    if (!context) {
        throw InvalidOperationError("ProjectContext is not found!'");
    }
    // It has started nothing, and is not kept: the next request makes another.
    if (const std::exception_ptr error = context->WakeError()) {
        gameObject->Destroy();
        std::rethrow_exception(error);
    }
    // Only a clone made here is marked to outlive scene loads; one found in a scene is left as it
    // is.
    SceneManager::KeepAcrossLoads(gameObject);
    return context;
}

}

KESTRANE_TYPE(ProjectContext, Context);

ProjectContext::ProjectContext() : _sceneContextRegistry(std::make_shared<SceneContextRegistry>()) {}

Ref<ProjectContext> ProjectContext::Instance() {
    Ref<ProjectContext>& instance = Services::Get<CurrentProjectContext>().instance;
    if (!instance) {
        instance = SceneManager::FindFirst<ProjectContext>();
    }
    if (!instance) {
        // If creation throws, nothing is assigned, so the handle stays empty for the next request.
        instance = CreateProjectContext();
    }
    return instance;
}

void ProjectContext::DisposeContext() {
    Ref<ProjectContext>& instance = Services::Get<CurrentProjectContext>().instance;
    if (instance) {
        instance->Container().Resolve<Instantiator>()->DisposeGameObject(instance->GetGameObject());
    }
    instance = nullptr;
}

void ProjectContext::Awake() {
    // Listed before the base class wakes, so that `RootObjects` already returns this object by
    // then.
    _rootObjects.push_back(GetGameObject());
    Context::Awake();
}

}
