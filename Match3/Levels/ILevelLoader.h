#pragma once

#include "Core/AsyncProcesses/BaseAsyncProcess.h"
#include "Core/SceneLoading/LoadingSystem.h"

namespace Kestrane::Match3::Runtime::inline Levels {

/// How the level flow has the game load the selected level.
class ILevelLoader {
public:
    virtual ~ILevelLoader() = default;

    /// Loads its asset, after which it is the current level.
    virtual ProcessPtr PreloadLevelAsset() = 0;
    virtual ProcessPtr LoadLevelScene(LoadingSystem::LoadingScreenType screenType) = 0;
    virtual ProcessPtr LoadNextLevelScene() = 0;
};

}
