#pragma once

#include "Core/AsyncProcesses/BaseAsyncProcess.h"

namespace Kestrane::Core::Runtime::inline ResourceLoading {

/// Each stage completes before the next starts. `Max` is never run.
enum class PreloadStage { MirrorResolving, Default, Max };

/// A component that its hub lets prepare before the scene is shown.
class IResourcePreloader {
public:
    virtual ~IResourcePreloader() = default;

    virtual PreloadStage Stage() const = 0;
    virtual ProcessPtr Preload() = 0;
};

}
