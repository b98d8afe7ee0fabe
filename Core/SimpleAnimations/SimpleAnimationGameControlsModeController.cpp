/*
 * Enables a controls mode when the watched animation starts and gives it up when the animation
 * stops or this component is disabled. The start handler stores a handle from the controls system,
 * and ReleaseMode disposes of it.
 */
#include "Core/SimpleAnimations/SimpleAnimationGameControlsModeController.h"

#include "Core/GameControls/GameControlsSystem.h"

namespace Kestrane::Core::Runtime::inline SimpleAnimations {

KESTRANE_TYPE(SimpleAnimationGameControlsModeController);

void SimpleAnimationGameControlsModeController::Describe(Type<SimpleAnimationGameControlsModeController>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_animation", &SimpleAnimationGameControlsModeController::_animation)
        .Field("_mode", &SimpleAnimationGameControlsModeController::_mode);
}

void SimpleAnimationGameControlsModeController::InjectDependencies(DependencyContainer& container) {
    // Must have run before an animation start is handled, as OnStarted uses the system without a
    // check.
    _controlsSystem = container.Resolve<GameControlsSystem>();
}

void SimpleAnimationGameControlsModeController::OnEnable() {
    _animation->AnimationStarted += {this, &SimpleAnimationGameControlsModeController::OnStarted};
    _animation->AnimationStopped += {this, &SimpleAnimationGameControlsModeController::OnStopped};
    // Catches up with a play that began before the handlers were attached.
    if (_animation->IsPlaying()) {
        OnStarted(_animation->PlayingAnimationType());
    }
}

void SimpleAnimationGameControlsModeController::OnDisable() {
    // The animation may already be destroyed; the mode still has to be released below.
    if (_animation) {
        _animation->AnimationStarted -= {this, &SimpleAnimationGameControlsModeController::OnStarted};
        _animation->AnimationStopped -= {this, &SimpleAnimationGameControlsModeController::OnStopped};
    }
    // The stop event no longer arrives here once unsubscribed, so the mode is released directly.
    ReleaseMode();
}

void SimpleAnimationGameControlsModeController::OnStarted(SimpleAnimationType /*type*/) {
    // A second start without a stop keeps the first handle; overwriting it would lose the means to
    // release that mode.
    if (!_modeDisableHandle) {
        _modeDisableHandle = _controlsSystem->EnableMode(_mode);
    }
}

void SimpleAnimationGameControlsModeController::OnStopped(SimpleAnimationType /*type*/) {
    ReleaseMode();
}

void SimpleAnimationGameControlsModeController::ReleaseMode() {
    // The field is emptied before Dispose, so calling this again, or with no mode held, does
    // nothing.
    if (const std::shared_ptr<ActionDisposable> handle = std::exchange(_modeDisableHandle, nullptr)) {
        handle->Dispose();
    }
}

}
