#pragma once

#include "Core/Core.h"
#include "Core/SceneLoading/ISceneLoadable.h"

namespace Kestrane::Core::Runtime::inline SceneKit {

/// Gives the actions of the state machine on its object the lifetime steps of components.
class FSMLifetimeHandler final : public BaseBehaviour,
                                 public virtual IInjectable,
                                 public virtual IInitable,
                                 public virtual IDisposable,
                                 public ISceneLoadable {
public:
    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;
    ProcessPtr Load() override;

private:
    void OnDestroy() override { Dispose(); }
    const std::vector<std::shared_ptr<Object>>& Actions();

    /// Of every state, in order; none until they are first needed, and after `Dispose`.
    std::optional<std::vector<std::shared_ptr<Object>>> _actions;
};

}
