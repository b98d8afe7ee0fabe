/*
 * Finds objects and `SceneRoot` markers by starting from a scene's root objects. A path lookup
 * matches its first segment against the roots and leaves the rest to `Transform::Find`, while
 * `Roots` supplies the starting objects for the class's component templates. Only the marker
 * lookups test that the scene exists and is loaded; the others dereference it, so their callers
 * must pass a valid one.
 */
#include "Core/Utils/SceneUtils.h"

#include "Core/Extensions/TransformExtensions.h"

namespace Kestrane::Core::Runtime::inline Utils {

Ref<GameObject> SceneUtils::FindRootObjectWithName(Ref<Scene> scene, std::string_view name) {
    for (const Transform* root : scene->LiveRoots()) {
        if (root->Name() == name) {
            return root->GetGameObject();
        }
    }
    return nullptr;
}

Ref<GameObject> SceneUtils::FindObjectWithPath(Ref<Scene> scene, std::string_view path) {
    // "/Root/Child/" becomes "Root/Child". For a path of slashes alone the search returns npos,
    // and the cap by `size` turns that into removing everything.
    path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
    // On an empty path npos + 1 wraps to 0, so the path stays empty.
    path = path.substr(0, path.find_last_not_of('/') + 1);
    const std::size_t slash = path.find('/');
    // Only the first root of that name is searched; a later namesake is not tried if the rest of
    // the path fails.
    const Ref<GameObject> root = FindRootObjectWithName(scene, path.substr(0, slash));
    if (!root || slash == std::string_view::npos) {
        return root;
    }
    const Ref<Transform> found = root->GetTransform()->Find(path.substr(slash + 1));
    return found ? found->GetGameObject() : nullptr;
}

std::vector<Ref<SceneRoot>> SceneUtils::FindSceneRoots(Ref<Scene> scene) {
    return scene && scene->IsLoaded() ? GetComponentsOnScene<SceneRoot>(scene) : std::vector<Ref<SceneRoot>>();
}

Ref<SceneRoot> SceneUtils::FindSceneRoot(Ref<Scene> scene, SceneRootType rootType) {
    if (!scene || !scene->IsLoaded()) {
        return nullptr;
    }
    // Every chip asks this, so the usual answer is tried before the whole scene is walked.
    for (const Transform* root : scene->LiveRoots()) {
        if (const Ref<SceneRoot> marker = root->GetComponent<SceneRoot>(); marker && marker->RootType() == rootType) {
            return marker;
        }
    }
    // This walk also reaches markers below the roots and, by the default of
    // `GetComponentsOnScene`, those on inactive objects.
    for (const Ref<SceneRoot>& marker : FindSceneRoots(scene)) {
        if (marker->RootType() == rootType) {
            return marker;
        }
    }
    return nullptr;
}

std::vector<Ref<Transform>> SceneUtils::EnumerateHierarchy(Ref<Scene> scene,
                                                           const Delegate<bool(Ref<Transform>)>& condition,
                                                           bool includeLeafs) {
    std::vector<Ref<Transform>> transforms;
    for (const Ref<GameObject>& root : scene->RootObjects()) {
        std::ranges::copy(TransformExtensions::EnumerateHierarchy(root->GetTransform(), condition, includeLeafs),
                          std::back_inserter(transforms));
    }
    return transforms;
}

std::vector<Ref<GameObject>> SceneUtils::Roots(const Scene& scene, Inactive inactive) {
    std::vector<Ref<GameObject>> roots = scene.RootObjects();
    if (inactive == Inactive::Skip) {
        // A root has no parent, so its own flag decides whether it is active. The list is a local
        // one, and the scene keeps its roots.
        std::erase_if(roots, [](const Ref<GameObject>& root) { return !root->IsActiveSelf(); });
    }
    return roots;
}

}
