/*
 * Compares two scenes by walking the dependencies data and sorts lists by the result: a dependency
 * goes before the scene that needs it and a scene before its parts, or the reverse when
 * _slaveToMaster is set. Scenes without a relation compare as 0.
 */
#include "Core/SceneLoading/SceneDependenciesComparer.h"

#include "Core/SceneLoading/LoadingSteps.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

int LoadingSystem::SceneDependenciesComparer::Compare(const SceneReferencePtr& a, const SceneReferencePtr& b) const {
    // With the flag off, if a needs b the result is 1 and a goes after b; if b is only a part of
    // a, it is -1 and a goes first.
    const int slaveFirst = _slaveToMaster ? -1 : 1;
    if (DependsOn(a, b)) {
        return slaveFirst;
    }
    if (DependsOn(b, a) || ContainsPart(a, b)) {
        return -slaveFirst;
    }
    return ContainsPart(b, a) ? slaveFirst : 0;
}

SceneList LoadingSystem::SceneDependenciesComparer::Sorted(SceneList scenes) const {
    for (auto next = scenes.begin(); next != scenes.end(); ++next) {
        // Picks the first remaining scene that no other remaining one must precede; the rotation
        // keeps the order of the rest. In a cycle none may be ready, and the scene at this
        // position stays.
        const auto ready = std::find_if(next, scenes.end(), [&](const SceneReferencePtr& candidate) {
            return std::none_of(next, scenes.end(), [&](const SceneReferencePtr& other) {
                return other != candidate && Compare(other, candidate) < 0;
            });
        });
        if (ready != scenes.end()) {
            std::rotate(next, ready, ready + 1);
        }
    }
    return scenes;
}

bool LoadingSystem::SceneDependenciesComparer::DependsOn(const SceneReferencePtr& scene,
                                                         const SceneReferencePtr& dependency) const {
    SceneList visited;
    return ContainsDependency(scene, dependency, false, visited);
}

bool LoadingSystem::SceneDependenciesComparer::ContainsDependency(const SceneReferencePtr& scene,
                                                                  const SceneReferencePtr& dependency, bool checkParts,
                                                                  SceneList& visited) const {
    visited.push_back(scene);
    const auto leadsToDependency = [&](const SceneList& related) {
        return LoadingSteps::Contains(related, dependency) ||
               std::ranges::any_of(related, [&](const SceneReferencePtr& other) {
                   return !LoadingSteps::Contains(visited, other) &&
                          ContainsDependency(other, dependency, true, visited);
               });
    };
    const auto* entry = _data.FindSceneDependencies(scene, _database);
    // The first call leaves out the scene's own parts, but parts of the scenes it leads to count.
    // The visited list ends cycles.
    return entry && (leadsToDependency(entry->Dependencies()) || (checkParts && leadsToDependency(entry->Parts())));
}

bool LoadingSystem::SceneDependenciesComparer::ContainsPart(const SceneReferencePtr& scene,
                                                            const SceneReferencePtr& part) const {
    const auto* entry = _data.FindSceneDependencies(scene, _database);
    return entry && std::ranges::any_of(entry->Parts(), [&](const SceneReferencePtr& own) {
               return *own == *part || ContainsPart(own, part);
           });
}

}
