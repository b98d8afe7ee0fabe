/*
 * Answers which scenes belong with a scene and in what order they come. A lookup takes the scene's
 * own entry first and falls back on the folder entries. The tree walk builds on that lookup and
 * recurses through dependencies and parts into one list, which also serves as the record of what
 * has been collected. After deserialization both relations are followed from each entry, and a
 * loop found there throws, because the tree walk relies on dependencies having none.
 */
#include "Core/SceneLoading/LoadingDependenciesData.h"

#include "Core/SceneLoading/LoadingSteps.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline SceneLoading {

KESTRANE_TYPE(LoadingDependenciesData);

void LoadingDependenciesData::Describe(Type<LoadingDependenciesData>& type) {
    type.Is<BaseScriptableObject>()
        .Field("_scenesDependencies", &LoadingDependenciesData::_scenesDependencies)
        .Field("_sceneFoldersDependencies", &LoadingDependenciesData::_sceneFoldersDependencies);
}

void LoadingDependenciesData::BaseSceneDependencies::Describe(Type<BaseSceneDependencies>& type) {
    type.Field("_parts", &LoadingDependenciesData::BaseSceneDependencies::_parts)
        .Field("_dependencies", &LoadingDependenciesData::BaseSceneDependencies::_dependencies)
        .Field("_masterScene", &LoadingDependenciesData::BaseSceneDependencies::_masterScene)
        .Field("_preloadOptimizationPolicy",
               &LoadingDependenciesData::BaseSceneDependencies::_preloadOptimizationPolicy)
        .Field("_unloadOptimizationPolicy", &LoadingDependenciesData::BaseSceneDependencies::_unloadOptimizationPolicy)
        .Field("_preserveContextActive", &LoadingDependenciesData::BaseSceneDependencies::_preserveContextActive)
        .Field("_isStatic", &LoadingDependenciesData::BaseSceneDependencies::_isStatic);
}

void LoadingDependenciesData::SceneDependencies::Describe(Type<SceneDependencies>& type) {
    type.Is<BaseSceneDependencies>().Field("_scene", &SceneDependencies::scene);
}

void LoadingDependenciesData::ScenesFolderDependencies::Describe(Type<ScenesFolderDependencies>& type) {
    type.Is<BaseSceneDependencies>().Field("_folderPath", &ScenesFolderDependencies::folderPath);
}

// An own entry replaces the folder's as a whole; the two are not merged. The pointer leads into
// this object's lists, so it holds only while they stay unchanged.
const LoadingDependenciesData::IDependencies* LoadingDependenciesData::FindSceneDependencies(
    const SceneReferencePtr& scene, const SceneAssetsDatabase& database) const {
    const IDependencies* entry = FindOwnEntry(scene);
    return entry ? entry : FindFolderEntry(Required(scene).GetScenePath(database));
}

void LoadingDependenciesData::CollectSceneTree(const SceneReferencePtr& scene, const SceneAssetsDatabase& database,
                                               SceneList& scenes, bool collectDependencies, bool collectParts) const {
    // Scenes that the caller has put in the list beforehand count as collected, and their
    // relations are not followed.
    if (LoadingSteps::Contains(scenes, scene)) {
        return;
    }
    const IDependencies* entry = FindSceneDependencies(scene, database);
    if (entry && collectDependencies) {
        for (const SceneReferencePtr& dependency : entry->Dependencies()) {
            CollectSceneTree(dependency, database, scenes, true, collectParts);
        }
    }
    // A part that depends on its owner has just been collected with it.
    if (LoadingSteps::Contains(scenes, scene)) {
        return;
    }
    // The owner goes in before its parts, so that a part depending on it finds it there and the
    // recursion ends. If A has the part B and B depends on A, starting from either gives A, B.
    scenes.push_back(scene);
    if (entry && collectParts) {
        for (const SceneReferencePtr& part : entry->Parts()) {
            CollectSceneTree(part, database, scenes, collectDependencies, true);
        }
    }
}

void LoadingDependenciesData::OnAfterDeserialize() {
    // Each relation on its own, since a part may well depend on its owner.
    for (const Relation relation : {&IDependencies::Dependencies, &IDependencies::Parts}) {
        for (const IDependencies& entry : _scenesDependencies) {
            RefuseCycles(entry, relation, {});
        }
        for (const IDependencies& entry : _sceneFoldersDependencies) {
            RefuseCycles(entry, relation, {});
        }
    }
}

const LoadingDependenciesData::IDependencies* LoadingDependenciesData::FindOwnEntry(
    const SceneReferencePtr& scene) const {
    const auto found = std::ranges::find_if(_scenesDependencies, [&](const SceneDependencies& entry) {
        return KeyEqual<SceneReferencePtr>{}(entry.scene, scene);
    });
    return found == _scenesDependencies.end() ? nullptr : &*found;
}

const LoadingDependenciesData::IDependencies* LoadingDependenciesData::FindFolderEntry(std::string_view path) const {
    // The first match in list order wins, not the longest. With Levels/ listed before
    // Levels/Bonus/, a scene in the latter gets the entry of the former.
    const auto found = std::ranges::find_if(_sceneFoldersDependencies, [&](const ScenesFolderDependencies& entry) {
        return path.starts_with(entry.folderPath);
    });
    return found == _sceneFoldersDependencies.end() ? nullptr : &*found;
}

// Goes depth first from the entry along one relation. The trail holds the entries from the start
// down to this one and is passed by value, so that branches do not see each other. If A needs B
// and C, and both need D, the trails are A, B, D and A, C, D, and nothing is refused.
void LoadingDependenciesData::RefuseCycles(const IDependencies& entry, Relation relation,
                                           std::vector<const IDependencies*> trail) const {
    trail.push_back(&entry);
    for (const SceneReferencePtr& scene : (entry.*relation)()) {
        const IDependencies* next = FindOwnEntry(scene);
        next = next ? next : FindFolderEntry(Required(scene).SceneGUID());
        if (std::ranges::find(trail, next) != trail.end()) {
            throw ContentError(fmt::format("{}: the scene {} is its own part or dependency.", Name(), scene->Name()));
        }
        if (next) {
            RefuseCycles(*next, relation, trail);
        }
    }
}

}
