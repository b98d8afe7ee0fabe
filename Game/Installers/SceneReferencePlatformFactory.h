#pragma once

#include "Core/Containers/KeyValueList.h"
#include "Core/Core.h"
#include "Core/SceneLoading/SceneReference.h"
#include "Core/Utils/Platform.h"

namespace Kestrane::Game::Runtime::inline Installers {

/// A scene that differs by platform: the one mapped to the platform, else the default.
class SceneReferencePlatformFactory final : public BaseScriptableObject {
public:
    static void Describe(Type<SceneReferencePlatformFactory>& type);

    SceneReferencePtr GetSceneReference(Platform platform) const;
    /// The platform that an editor plays as.
    Platform EditorPlatform() const { return _editorPlatform; }

private:
    KeyValueList<Platform, SceneReferencePtr> _sceneReferenceMap;
    SceneReferencePtr _default;
    Platform _editorPlatform = Platform::Android;
};

}
