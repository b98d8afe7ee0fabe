#pragma once

#include "Engine/Base/Namespaces.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

/// A component of a scene's context root that hears of the scene before any context of the load wakes.
class ISceneInitingHandler {
public:
    virtual ~ISceneInitingHandler() = default;
    virtual void OnSceneIniting() = 0;
};

}
