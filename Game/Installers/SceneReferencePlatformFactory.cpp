/*
 * Chooses a scene by platform from a map, with a default for platforms that the map lacks.
 */
#include "Game/Installers/SceneReferencePlatformFactory.h"

namespace Kestrane::Game::Runtime::inline Installers {

KESTRANE_TYPE(SceneReferencePlatformFactory);

void SceneReferencePlatformFactory::Describe(Type<SceneReferencePlatformFactory>& type) {
    type.Is<BaseScriptableObject>()
        .Field("_sceneReferenceMap", &SceneReferencePlatformFactory::_sceneReferenceMap)
        .Field("_default", &SceneReferencePlatformFactory::_default)
        .Field("_editorPlatform", &SceneReferencePlatformFactory::_editorPlatform);
}

SceneReferencePtr SceneReferencePlatformFactory::GetSceneReference(Platform platform) const {
    // The default stands in only for a missing key: a platform mapped to an empty reference gets
    // that empty reference.
    return _sceneReferenceMap.TryGetValue(platform).value_or(_default);
}

}
