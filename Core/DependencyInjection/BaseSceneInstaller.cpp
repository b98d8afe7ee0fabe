/*
 * Gives a scene's context its id and the transform under which clones without a parent are put.
 */
#include "Core/DependencyInjection/BaseSceneInstaller.h"

#include "Core/DependencyInjection/ContextId.h"
#include "Core/Utils/SceneUtils.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

KESTRANE_TYPE(BaseSceneInstaller);

void BaseSceneInstaller::Describe(Type<BaseSceneInstaller>& type) {
    type.Is<DependencyInstaller>();
}

void BaseSceneInstaller::InstallBindings(Context& context) {
    context.BindInstance(std::make_shared<SceneContextId>(*context.GetGameObject()->GetScene()));

    const Ref<Scene> scene = GetGameObject()->GetScene();
    // The main root is preferred, and the context root is only a fallback. With neither, the
    // exception fails the context's wake-up.
    Ref<SceneRoot> root = SceneUtils::FindSceneRoot(scene, SceneRootType::Main);
    if (!root) {
        root = SceneUtils::FindSceneRoot(scene, SceneRootType::Context);
    }
    if (!root) {
        throw InvalidOperationError("Can't find any scene root on scene '" + scene->Name() + "'");
    }
    // Bound under an id, so a plain request for a `Transform` doesn't get it.
    context.BindInstance<Transform>(root->GetTransform(), Instantiator::DefaultParentId);
}

}
