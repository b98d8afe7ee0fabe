#pragma once

#include "Core/DependencyInjection/Context.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

class SceneContextRegistry;

/// The context of the whole run, at the end of every chain of containers.
class ProjectContext final : public Context {
public:
    static constexpr const char* AddressablePath =
        "Assets/Kestrane.Game/Data/Runtime/1_Bundle_0_Shared/Prefabs/General/ProjectContext.prefab";

    ProjectContext();

    /// The one in the open scenes, else a new one from its template. Throws the error of a new one that fails to wake.
    static Ref<ProjectContext> Instance();
    /// Disposes it, so that the next `Instance` starts afresh.
    static void DisposeContext();

    SceneContextRegistry& GetSceneContextRegistry() const { return *_sceneContextRegistry; }
    const std::vector<Ref<GameObject>>& RootObjects() const override { return _rootObjects; }

private:
    std::vector<std::shared_ptr<DependencyContainer>> GetParentContainers() override { return {}; }
    void Awake() override;

    std::vector<Ref<GameObject>> _rootObjects;
    std::shared_ptr<SceneContextRegistry> _sceneContextRegistry;
};

}
