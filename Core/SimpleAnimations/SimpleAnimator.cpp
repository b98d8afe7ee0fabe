/*
 * Plays Show and Hide by setting a bool and a trigger on the object's animator, then waits for the
 * animator to report the state it enters. Play raises the start events, and OnStateEnter raises
 * the end ones. The animator is fetched in InjectDependencies, which must run before Awake,
 * because Awake already uses it.
 */
#include "Core/SimpleAnimations/SimpleAnimator.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline SimpleAnimations {

KESTRANE_TYPE(SimpleAnimator);

void SimpleAnimator::Describe(Type<SimpleAnimator>& type) {
    type.Is<BaseBehaviour, ISimpleAnimationPlayer, IAnimatorStateEnterHandler, IInjectable>()
        .Field("_visibilityParameterName", &SimpleAnimator::_visibilityParameterName)
        .Field("_visibilityChangedTriggerName", &SimpleAnimator::_visibilityChangedTriggerName)
        .Field("_shownStateName", &SimpleAnimator::_shownStateName)
        .Field("_hiddenStateName", &SimpleAnimator::_hiddenStateName)
        .Field("_keepAnimatorControllerStateOnDisable", &SimpleAnimator::_keepAnimatorControllerStateOnDisable)
        .Method("Play", &SimpleAnimator::Play);
}

bool SimpleAnimator::Play(SimpleAnimationType type) {
    if (type != SimpleAnimationType::Show && type != SimpleAnimationType::Hide) {
        Log::Error(fmt::format("Animation type '{}' is not supported by SimpleAnimator", EnumName(type)), this);
        return false;
    }
    // Comes before _isPlaying is set for the new play: a state entered during this first step is
    // then ignored by OnStateEnter and not taken for the end of that play.
    InitializeAnimatorState();
    // Asking again for the running kind raises nothing. Asking for the other one ends the running
    // play with AnimationStopped but without AnimationFinished.
    if (_isPlaying) {
        if (_playingAnimationType == type) {
            return true;
        }
        AnimationStopped.Raise(_playingAnimationType);
    }
    _isPlaying = true;
    _playingAnimationType = type;
    AnimationStarted.Raise(type);
    AnimationUpdated.Raise(type, 0);
    _animator->SetBool(_visibilityParameterName, type == SimpleAnimationType::Show);
    _animator->SetTrigger(_visibilityChangedTriggerName);
    return true;
}

void SimpleAnimator::OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& stateInfo, int /*layerIndex*/) {
    const bool isShown = stateInfo.IsName(_shownStateName);
    // Other states are passed over, so a play may cross several of them on its way to the shown or
    // hidden one.
    if (!_isPlaying || (!isShown && !stateInfo.IsName(_hiddenStateName))) {
        return;
    }
    const SimpleAnimationType type = isShown ? SimpleAnimationType::Show : SimpleAnimationType::Hide;
    AnimationUpdated.Raise(type, 1);
    // Cleared before the end events: a listener that starts the same kind again would otherwise be
    // taken for a repeat by Play, and nothing would start.
    _isPlaying = false;
    AnimationStopped.Raise(type);
    AnimationFinished.Raise(*this, type);
}

void SimpleAnimator::InjectDependencies(DependencyContainer& /*container*/) {
    _animator = GetComponent<Animator>();
}

void SimpleAnimator::Awake() {
    _animator->SetKeepStateOnDisable(_keepAnimatorControllerStateOnDisable);
}

void SimpleAnimator::OnEnable() {
    InitializeAnimatorState();
}

void SimpleAnimator::OnDisable() {
    _isPlaying = false;
    _isAnimatorStateInitialized = false;
}

void SimpleAnimator::InitializeAnimatorState() {
    // The flag is set before the step, so the animator is stepped once for each enabling, whether
    // Play or OnEnable comes first, and a nested call returns at once.
    if (!std::exchange(_isAnimatorStateInitialized, true)) {
        _animator->Advance(0);
    }
}

}
