/*
 * Gathers components across a scene by asking each root for those in its subtree and joining the
 * answers in root order. Both scene-wide templates take their starting objects from `Roots` and
 * pass the same `inactive` choice on to the search below them, so it applies at every level. They
 * dereference the scene, which therefore must not be null.
 */
#pragma once

#include "Core/SceneLoading/SceneRoot.h"
#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Utils {

/// Lookups over a loaded scene. Results come root by root, each depth first.
class SceneUtils {
public:
    // Nothing removes duplicates: a root listed twice contributes its components twice.
    template <class T>
    static std::vector<Ref<T>> GetComponentsInChildren(const std::vector<Ref<GameObject>>& parentRoots,
                                                       Inactive inactive) {
        std::vector<Ref<T>> components;
        for (const Ref<GameObject>& root : parentRoots) {
            std::ranges::copy(root->GetComponentsInChildren<T>(inactive), std::back_inserter(components));
        }
        return components;
    }

    // Takes in inactive objects by default, whereas `GetComponentOnScene` skips them, so with
    // defaults that one may return null while this list has entries.
    template <class T>
    static std::vector<Ref<T>> GetComponentsOnScene(Ref<Scene> scene, Inactive inactive = Inactive::Include) {
        return GetComponentsInChildren<T>(Roots(*scene, inactive), inactive);
    }

    // Stops at the first root whose subtree has a match; null if none has.
    template <class T>
    static Ref<T> GetComponentOnScene(Ref<Scene> scene, Inactive inactive = Inactive::Skip) {
        for (const Ref<GameObject>& root : Roots(*scene, inactive)) {
            if (const Ref<T> component = root->GetComponentInChildren<T>(inactive)) {
                return component;
            }
        }
        return nullptr;
    }

    static Ref<GameObject> FindRootObjectWithName(Ref<Scene> scene, std::string_view name);
    /// As "/Root/Child"; slashes at either end are ignored.
    static Ref<GameObject> FindObjectWithPath(Ref<Scene> scene, std::string_view path);

    // These find nothing unless the scene is loaded.
    static std::vector<Ref<SceneRoot>> FindSceneRoots(Ref<Scene> scene);
    // A marker directly on a live root wins over one deeper down, even one under an earlier root.
    static Ref<SceneRoot> FindSceneRoot(Ref<Scene> scene, SceneRootType rootType);

    /// `TransformExtensions::EnumerateHierarchy` of each root in turn.
    static std::vector<Ref<Transform>> EnumerateHierarchy(Ref<Scene> scene,
                                                          const Delegate<bool(Ref<Transform>)>& condition = {},
                                                          bool includeLeafs = false);

private:
    static std::vector<Ref<GameObject>> Roots(const Scene& scene, Inactive inactive);
};

}
