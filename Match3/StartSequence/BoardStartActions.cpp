/*
 * Carries out the board's steps of the start sequence. Each step does its work on entry and calls
 * Finish when done: two of them do so from a routine that waits for the grid or the zone preview,
 * the others at once. Systems are injected beforehand, since the steps use them without a check.
 */
#include "Match3/StartSequence/BoardStartActions.h"

#include "Core/SimpleAnimations/ISimpleAnimationPlayer.h"
#include "Match3/Gravity/GravitySystem.h"
#include "Match3/Grid/GridAnimator.h"
#include "Match3/Grid/GridZoneSystem.h"

namespace Kestrane::Match3::Runtime::inline StartSequence {

KESTRANE_TYPE(GridAppearAction);
KESTRANE_TYPE(GridZonePreviewInvoker, StateAction, IInjectable);
KESTRANE_TYPE(GravitySystemActivator, StateAction, IInjectable);
KESTRANE_TYPE(RewardProduceQueueActivator, StateAction);

void GridAppearAction::Describe(Type<GridAppearAction>& type) {
    type.Is<StateAction, IInjectable>()
        .Field("loadingHideWaitDuration", &GridAppearAction::loadingHideWaitDuration)
        .Field("additionalWaitDuration", &GridAppearAction::additionalWaitDuration);
}

void GridAppearAction::InjectDependencies(DependencyContainer& container) {
    _gridAnimator = container.Resolve<GridAnimator>();
}

Routine GridAppearAction::Appear() {
    // Completes before the loading wait begins, so the two times add up.
    co_await _gridAnimator->InitGrid();
    // With the defaults of 0.15 and 0, the routine waits 0.15 seconds here and skips the wait at
    // the end.
    if (loadingHideWaitDuration > 0) {
        co_await WaitForSeconds(loadingHideWaitDuration);
    }
    _gridAnimator->PlayAnimation(SimpleAnimationType::Show);
    // Waits until neither check reports a running animation.
    co_await WaitWhile([this] { return _gridAnimator->IsAnimating() || _gridAnimator->IsGridAnimationPlaying(); });
    if (additionalWaitDuration > 0) {
        co_await WaitForSeconds(additionalWaitDuration);
    }
    Finish();
}

void GridZonePreviewInvoker::InjectDependencies(DependencyContainer& container) {
    _gridZoneSystem = container.Resolve<GridZoneSystem>();
}

Routine GridZonePreviewInvoker::Preview() {
    _gridZoneSystem->StartPreview();
    co_await WaitWhile([this] { return _gridZoneSystem->IsInPreview(); });
    Finish();
}

void GravitySystemActivator::InjectDependencies(DependencyContainer& container) {
    _gravitySystem = container.Resolve<GravitySystem>();
}

void GravitySystemActivator::OnEnter() {
    _gravitySystem->SetEnabled(true);
    Finish();
}

}
