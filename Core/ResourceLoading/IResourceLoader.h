#pragma once

#include "Core/ResourceLoading/IResourceHandle.h"

namespace Kestrane::Core::Runtime::inline ResourceLoading {

/// A component that loads what its part of a scene needs, and hands the result to its hub.
class IResourceLoader {
public:
    virtual ~IResourceLoader() = default;

    virtual ResourceHandlePtr Load() = 0;
};

}
