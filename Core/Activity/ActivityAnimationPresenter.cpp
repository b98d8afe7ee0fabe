/*
 * Ties show and hide animations to a controller's activity. Enabling this component or the
 * controller's Activated event leads to TryShow, while Deactivating locks the invocation handle
 * and starts the hide animation, whose end releases the lock. The subscriptions are made by the
 * first Player call, which OnEnable reaches through TryShow, so no controller event arrives before
 * that.
 */
#include "Core/Activity/ActivityAnimationPresenter.h"

#include "Core/SimpleAnimations/ISimpleAnimationPlayer.h"

namespace Kestrane::Core::Runtime::inline Activity {

KESTRANE_TYPE(ActivityAnimationPresenter);

void ActivityAnimationPresenter::Describe(Type<ActivityAnimationPresenter>& type) {
    type.Is<BaseBehaviour, IDisposable>()
        .Field("_activityController", &ActivityAnimationPresenter::_activityController)
        .Field("_animation", &ActivityAnimationPresenter::_animation);
}

void ActivityAnimationPresenter::Dispose() {
    // Lets a later Player call subscribe again.
    _isSubscribed = false;
    if (_animation) {
        _animation->AnimationStopped -= {this, &ActivityAnimationPresenter::OnAnimationStopped};
    }
    if (_activityController) {
        _activityController->Activating -= {this, &ActivityAnimationPresenter::ReleaseDeactivation};
        _activityController->Activated -= {this, &ActivityAnimationPresenter::TryShow};
        _activityController->Deactivating -= {this, &ActivityAnimationPresenter::OnDeactivating};
    }
}

Ref<ISimpleAnimationPlayer> ActivityAnimationPresenter::Player() {
    // The flag is set before anything else, so the handlers are added once and a missing field is
    // logged once, not on each call.
    if (std::exchange(_isSubscribed, true)) {
        return _animation;
    }
    if (_animation) {
        _animation->AnimationStopped += {this, &ActivityAnimationPresenter::OnAnimationStopped};
    } else {
        Log::Error("[ActivityAnimationPresenter] Parameter '_animation' is not set", this);
    }
    if (_activityController) {
        _activityController->Activating += {this, &ActivityAnimationPresenter::ReleaseDeactivation};
        _activityController->Activated += {this, &ActivityAnimationPresenter::TryShow};
        _activityController->Deactivating += {this, &ActivityAnimationPresenter::OnDeactivating};
    } else {
        Log::Error("[ActivityAnimationPresenter] Parameter '_activityController' is not set", this);
    }
    return _animation;
}

void ActivityAnimationPresenter::TryShow() {
    const Ref<ISimpleAnimationPlayer> player = Player();
    // OnEnable can come while the controller is inactive, and Activated while a parent object is
    // off. Whichever comes last finds both conditions met.
    if (!player || !_activityController || !_activityController->IsActive() ||
        !GetGameObject()->IsActiveInHierarchy()) {
        return;
    }
    // One activation can arrive twice: switching the object on runs OnEnable, then the controller
    // raises Activated. The check keeps the second from restarting the animation.
    if (!player->IsPlaying() || player->PlayingAnimationType() != SimpleAnimationType::Show) {
        player->Play(SimpleAnimationType::Show);
    }
}

void ActivityAnimationPresenter::OnDeactivating(const InvocationHandle& handle) {
    // Returning without a lock lets the deactivation go ahead when no animation could be seen.
    if (IsDestroyed() || !GetGameObject()->IsActiveInHierarchy() || !Player()) {
        return;
    }
    // Locked before Play, so that a stop reported during that call already finds the handle. If
    // Play refuses, no stop will follow, and the lock is released here.
    _deactivationHandle = handle->Lock();
    if (!Player()->Play(SimpleAnimationType::Hide)) {
        ReleaseDeactivation();
    }
}

void ActivityAnimationPresenter::OnAnimationStopped(SimpleAnimationType type) {
    if (type == SimpleAnimationType::Hide) {
        ReleaseDeactivation();
    }
}

void ActivityAnimationPresenter::ReleaseDeactivation() {
    // Emptied before Unlock, because unlocking can switch this object off, and OnDisable then
    // calls this method again. The second call finds null and does nothing.
    if (const InvocationHandle handle = std::exchange(_deactivationHandle, nullptr)) {
        handle->Unlock();
    }
}

}
