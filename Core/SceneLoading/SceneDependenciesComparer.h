#pragma once

#include "Core/SceneLoading/LoadingSystem.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

/// Orders scenes by who needs whom. Slave to master, a scene comes before its dependencies and a part before its owner.
class LoadingSystem::SceneDependenciesComparer {
public:
    SceneDependenciesComparer(const LoadingDependenciesData& data, const SceneAssetsDatabase& database,
                              bool slaveToMaster = true)
        : _data(data), _database(database), _slaveToMaster(slaveToMaster) {}

    /// -1, 1, or 0 for unrelated scenes.
    int Compare(const SceneReferencePtr& a, const SceneReferencePtr& b) const;
    /// `Compare` is only a partial order, so this is a stable topological sort.
    SceneList Sorted(SceneList scenes) const;

private:
    bool DependsOn(const SceneReferencePtr& scene, const SceneReferencePtr& dependency) const;
    bool ContainsDependency(const SceneReferencePtr& scene, const SceneReferencePtr& dependency, bool checkParts,
                            SceneList& visited) const;
    bool ContainsPart(const SceneReferencePtr& scene, const SceneReferencePtr& part) const;

    const LoadingDependenciesData& _data;
    const SceneAssetsDatabase& _database;
    bool _slaveToMaster;
};

}
