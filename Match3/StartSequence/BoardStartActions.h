#pragma once

#include "Core/Core.h"
#include "Engine/StateMachines/StateAction.h"

namespace Kestrane::Match3::Runtime::inline Gravity {
class GravitySystem;
}

namespace Kestrane::Match3::Runtime::inline Grid {
class GridAnimator;
class GridZoneSystem;
}

namespace Kestrane::Match3::Runtime::inline StartSequence {

/// Puts the board into its hidden state, and then shows it.
class GridAppearAction final : public StateAction, public virtual IInjectable {
public:
    static void Describe(Type<GridAppearAction>& type);

    void InjectDependencies(DependencyContainer& container) override;

    /// Time for the loading screen to get out of the way.
    float loadingHideWaitDuration = 0.15F;
    float additionalWaitDuration = 0;

private:
    void OnEnter() override { StartRoutine(Appear()); }
    Routine Appear();

    Ref<GridAnimator> _gridAnimator;
};

/// Pans over a board of several zones.
class GridZonePreviewInvoker final : public StateAction, public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnter() override { StartRoutine(Preview()); }
    Routine Preview();

    Ref<GridZoneSystem> _gridZoneSystem;
};

/// Lets chips fall from now on.
class GravitySystemActivator final : public StateAction, public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnter() override;

    Ref<GravitySystem> _gravitySystem;
};

/// A step of the start sequence that has nothing to start in this game.
class RewardProduceQueueActivator final : public StateAction {
    void OnEnter() override { Finish(); }
};

}
