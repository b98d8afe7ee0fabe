#pragma once

#include "Core/DependencyInjection/Context.h"
#include "Core/DependencyInjection/ISceneInitingHandler.h"
#include "Core/DependencyInjection/SceneContextRegistry.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

/// The context of one scene. Its parents are the contexts of the scenes it depends on, or else the project's.
class SceneContext final : public Context, public virtual ISceneInitingHandler, public virtual IDisposable {
public:
    const std::vector<Ref<GameObject>>& RootObjects() const override { return _rootObjects; }
    /// Injects it at once if the context has already woken.
    void AddRootObject(Ref<GameObject> gameObject);

    void OnSceneIniting() override;
    void Dispose() override;

private:
    std::vector<std::shared_ptr<DependencyContainer>> GetParentContainers() override;
    /// One that fails is never disposed by its lifetime handler, so it leaves the registry at once.
    void Awake() override;

    std::vector<Ref<GameObject>> _rootObjects;
    std::shared_ptr<SceneReference> _sceneReference;
    Ref<SceneContextRegistry> _sceneContextRegistry;
};

}
