#pragma once

#include "Engine/Collections/OrderedMap.h"
#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {
class SceneReference;
}

namespace Kestrane::Core::Runtime::inline DependencyInjection {

class SceneContext;

/// The context of each loaded scene, from the scene's initialisation until its disposal.
class SceneContextRegistry final : public Object {
public:
    /// Throws `ArgumentError` if the scene already has one.
    void RegisterSceneContext(const std::shared_ptr<SceneReference>& sceneReference, Ref<SceneContext> context);
    void UnregisterSceneContext(const std::shared_ptr<SceneReference>& sceneReference);
    /// Throws `InvalidOperationError` that says why there is none.
    Ref<SceneContext> GetSceneContext(const std::shared_ptr<SceneReference>& sceneReference) const;

private:
    OrderedMap<std::shared_ptr<Object>, Ref<SceneContext>> _sceneContexts;
};

}
