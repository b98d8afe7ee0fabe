#pragma once

#include "Core/AsyncProcesses/BaseAsyncProcess.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

/// A component under a scene's main root that prepares while that root is still off.
class ISceneLoadable {
public:
    virtual ~ISceneLoadable() = default;

    virtual ProcessPtr Load() = 0;
};

}
