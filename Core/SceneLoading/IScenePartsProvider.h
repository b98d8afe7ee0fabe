#pragma once

#include "Core/SceneLoading/SceneReference.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

/// Gives a scene parts beyond those of the dependencies data.
class IScenePartsProvider {
public:
    virtual ~IScenePartsProvider() = default;

    virtual void CollectSceneParts(const SceneReferencePtr& scene, SceneList& resultParts) = 0;
};

}
