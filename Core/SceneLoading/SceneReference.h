#pragma once

#include "Core/Base/BaseScriptableObject.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

class SceneAssetsDatabase;

/// Names a loadable scene. The game has one of these for each scene, and keys everything about the scene by it.
class SceneReference final : public BaseScriptableObject {
public:
    static void Describe(Type<SceneReference>& type);

    /// The scene's content path, as "Scenes/Meta".
    const std::string& SceneGUID() const { return _sceneGuid; }

    bool IsValid(const SceneAssetsDatabase& database) const;
    std::string GetScenePath(const SceneAssetsDatabase& database) const;
    std::string GetSceneName(const SceneAssetsDatabase& database) const;

private:
    std::string _sceneGuid;
};

using SceneReferencePtr = std::shared_ptr<SceneReference>;
using SceneList = std::vector<SceneReferencePtr>;

}
