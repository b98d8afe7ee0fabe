#pragma once

#include "Core/Core.h"
#include "Core/Invocation/DeferredInvocationHandle.h"

namespace Kestrane::Engine {
class BoxCollider2D;
}
namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelCompletionSystem;
}

namespace Kestrane::Game::Runtime::inline UI {

/// Switches off a collider that would still take touches while the level is being lost.
class OnLoseDisableComponent final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<OnLoseDisableComponent>& type);

    void InjectDependencies(DependencyContainer& container) override;

    /// Never holds the loss back.
    void StopAcceleration(const InvocationHandle& handle);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<BoxCollider2D> _collider;
    Ref<LevelCompletionSystem> _levelCompletionSystem;
};

}
