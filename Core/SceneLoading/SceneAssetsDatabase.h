#pragma once

#include "Core/Containers/ScriptableObjectContainer.h"
#include "Core/SceneLoading/SceneReference.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

/// Lists every scene of the game. Without "_scenesReferences", each listed scene's GUID is also its path.
class SceneAssetsDatabase final : public ScriptableObjectContainer<SceneReference> {
public:
    struct SerializedSceneData {
        static void Describe(Type<SerializedSceneData>& type);

        std::string guid;
        std::string assetPath;
    };

    static void Describe(Type<SceneAssetsDatabase>& type);

    bool Contains(const std::string& guid) const;
    /// Warns, and is empty, for a GUID that is not listed.
    std::string GetFullPath(const std::string& guid) const;
    std::string GetScenePath(const std::string& guid) const { return GetFullPath(guid); }
    std::string GetSceneName(const std::string& guid) const;
    /// The reference of an open scene; null if it has none.
    SceneReferencePtr FindRef(Ref<Scene> scene) const;

    void OnAfterDeserialize() override;

private:
    std::vector<SerializedSceneData> _scenesReferences;
};

}
