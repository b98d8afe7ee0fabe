/*
 * Maps scene GUIDs to asset paths by searching a serialized list, and derives scene names and
 * references from those paths. OnAfterDeserialize has to run before the lookups, since it fills an
 * empty list from the container's assets.
 */
#include "Core/SceneLoading/SceneAssetsDatabase.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

KESTRANE_TYPE(SceneAssetsDatabase);

void SceneAssetsDatabase::Describe(Type<SceneAssetsDatabase>& type) {
    type.Is<ScriptableObjectContainer<SceneReference>>().Field("_scenesReferences",
                                                               &SceneAssetsDatabase::_scenesReferences);
}

void SceneAssetsDatabase::SerializedSceneData::Describe(Type<SerializedSceneData>& type) {
    type.Field("guid", &SerializedSceneData::guid).Field("assetPath", &SerializedSceneData::assetPath);
}

bool SceneAssetsDatabase::Contains(const std::string& guid) const {
    return std::ranges::find(_scenesReferences, guid, &SerializedSceneData::guid) != _scenesReferences.end();
}

std::string SceneAssetsDatabase::GetFullPath(const std::string& guid) const {
    const auto found = std::ranges::find(_scenesReferences, guid, &SerializedSceneData::guid);
    if (found == _scenesReferences.end()) {
        Log::Warning("Asset was not found int runtime database, re-serialize required!", this);
        return {};
    }
    return found->assetPath;
}

std::string SceneAssetsDatabase::GetSceneName(const std::string& guid) const {
    // The name is the file name without folder and extension: Scenes/Rooms/Hall.scene gives Hall.
    // An unlisted GUID gives an empty path and so an empty name.
    return std::filesystem::path(GetFullPath(guid)).stem().string();
}

SceneReferencePtr SceneAssetsDatabase::FindRef(Ref<Scene> scene) const {
    for (const SceneReferencePtr& reference : GetAssets()) {
        if (reference && reference->GetScenePath(*this) == scene->Path()) {
            return reference;
        }
    }
    return nullptr;
}

void SceneAssetsDatabase::OnAfterDeserialize() {
    // Only an empty list is filled, so serialized paths stay as they are and a second run adds no
    // duplicates.
    if (_scenesReferences.empty()) {
        for (const SceneReferencePtr& reference : GetAssets()) {
            const std::string& guid = Required(reference).SceneGUID();
            _scenesReferences.push_back({guid, guid});
        }
    }
}

}
