/*
 * Three small behaviours around a simple animation player. One plays an authored kind on enabling,
 * one follows a finished Show with Idle, and one switches authored objects and components when a
 * chosen kind finishes. The two listeners subscribe in OnEnable and unsubscribe in OnDisable, so
 * they react only between those calls.
 */
#include "Core/SimpleAnimations/SimpleAnimationReactions.h"

namespace Kestrane::Core::Runtime::inline SimpleAnimations {

KESTRANE_TYPE(PlayAnimationOnEnable);

void PlayAnimationOnEnable::Describe(Type<PlayAnimationOnEnable>& type) {
    type.Is<BaseBehaviour>().Field("_defaultAnimationType", &PlayAnimationOnEnable::_defaultAnimationType);
}

void PlayAnimationOnEnable::OnEnable() {
    if (const Ref<ISimpleAnimationPlayer> player = GetComponent<ISimpleAnimationPlayer>()) {
        player->Play(_defaultAnimationType);
    }
}

KESTRANE_TYPE(PlayIdleAfterShowAnimation);

void PlayIdleAfterShowAnimation::Describe(Type<PlayIdleAfterShowAnimation>& type) {
    type.Is<BaseBehaviour>().Field("_looped", &PlayIdleAfterShowAnimation::_looped);
}

void PlayIdleAfterShowAnimation::OnEnable() {
    // Looked up at each enabling and kept, so that OnDisable unsubscribes from the same player.
    _animation = GetComponent<ISimpleAnimationPlayer>();
    _animation->AnimationFinished += {this, &PlayIdleAfterShowAnimation::OnAnimationFinished};
}

void PlayIdleAfterShowAnimation::OnDisable() {
    if (_animation) {
        _animation->AnimationFinished -= {this, &PlayIdleAfterShowAnimation::OnAnimationFinished};
    }
}

void PlayIdleAfterShowAnimation::OnAnimationFinished(ISimpleAnimationPlayer& player, SimpleAnimationType type) {
    // A refused clip finishes inside its own play, and looping on that would never end.
    if ((type == SimpleAnimationType::Show || (type == SimpleAnimationType::Idle && _looped)) && !_isStartingIdle) {
        // Up only while Play runs: an Idle that finishes inside that call is ignored, while one
        // that finishes later starts the next loop if _looped is set.
        _isStartingIdle = true;
        Log::Guard(this, [&player] { player.Play(SimpleAnimationType::Idle); });
        _isStartingIdle = false;
    }
}

KESTRANE_TYPE(ActivitySetterBySimpleAnimationFinished);

void ActivitySetterBySimpleAnimationFinished::Describe(Type<ActivitySetterBySimpleAnimationFinished>& type) {
    using Self = ActivitySetterBySimpleAnimationFinished;
    type.Is<BaseBehaviour>()
        .Field("_simpleAnimationComponent", &Self::_simpleAnimationComponent)
        .Field("_animationType", &Self::_animationType)
        .Field("_setIsActive", &Self::_setIsActive)
        .Field("_targetObjects", &Self::_targetObjects)
        .Field("_targetBehaviours", &Self::_targetBehaviours);
}

void ActivitySetterBySimpleAnimationFinished::OnEnable() {
    _simpleAnimationComponent->AnimationFinished +=
        {this, &ActivitySetterBySimpleAnimationFinished::OnAnimationFinished};
}

void ActivitySetterBySimpleAnimationFinished::OnDisable() {
    StopListening();
}

void ActivitySetterBySimpleAnimationFinished::OnAnimationFinished(ISimpleAnimationPlayer& /*player*/,
                                                                  SimpleAnimationType type) {
    // Other kinds pass without ending the listening: with _animationType Show, a Hide that
    // finishes first is ignored and the later Show still switches the targets.
    if (type != _animationType) {
        return;
    }
    // Ends before the targets change, so a further finish of the same kind does nothing until
    // OnEnable subscribes again.
    StopListening();
    for (const Ref<GameObject>& target : _targetObjects) {
        target->SetActive(_setIsActive);
    }
    for (const Ref<Component>& target : _targetBehaviours) {
        target->SetEnabled(_setIsActive);
    }
}

// Runs on the first match and again in OnDisable, so the removal has to tolerate a handler that is
// already gone.
void ActivitySetterBySimpleAnimationFinished::StopListening() {
    if (_simpleAnimationComponent) {
        _simpleAnimationComponent->AnimationFinished -=
            {this, &ActivitySetterBySimpleAnimationFinished::OnAnimationFinished};
    }
}

}
