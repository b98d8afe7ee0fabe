/*
 * Holds just the scene's id and passes it to the given database for path and name, so the
 * reference stores neither.
 */
#include "Core/SceneLoading/SceneReference.h"

#include "Core/SceneLoading/SceneAssetsDatabase.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

KESTRANE_TYPE(SceneReference);

void SceneReference::Describe(Type<SceneReference>& type) {
    type.Is<BaseScriptableObject>().Field("_sceneGuid", &SceneReference::_sceneGuid);
}

bool SceneReference::IsValid(const SceneAssetsDatabase& database) const {
    // An empty id is turned down before the database is asked.
    return !_sceneGuid.empty() && database.Contains(_sceneGuid);
}

std::string SceneReference::GetScenePath(const SceneAssetsDatabase& database) const {
    return database.GetScenePath(_sceneGuid);
}

std::string SceneReference::GetSceneName(const SceneAssetsDatabase& database) const {
    return database.GetSceneName(_sceneGuid);
}

}
