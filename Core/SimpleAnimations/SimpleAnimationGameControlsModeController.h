/*
 * Declares a component that ties a controls mode to an animation's start and stop events, holding
 * at most one mode handle at a time.
 */
#pragma once

#include "Core/Core.h"
#include "Core/Invocation/ActionDisposable.h"
#include "Core/SimpleAnimations/SimpleAnimation.h"

namespace Kestrane::Core::Runtime::inline GameControls {
// Declared only by name here, as the members refer to them through pointers and references.
class GameControlsMode;
class GameControlsSystem;
}

namespace Kestrane::Core::Runtime::inline SimpleAnimations {

/// Holds a controls mode for as long as an animation plays.
class SimpleAnimationGameControlsModeController final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<SimpleAnimationGameControlsModeController>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStarted(SimpleAnimationType type);
    void OnStopped(SimpleAnimationType type);
    void ReleaseMode();

    Ref<SimpleAnimation> _animation;
    std::shared_ptr<GameControlsMode> _mode;

    Ref<GameControlsSystem> _controlsSystem;
    // Set while this component holds the mode, and null otherwise.
    std::shared_ptr<ActionDisposable> _modeDisableHandle;
};

}
