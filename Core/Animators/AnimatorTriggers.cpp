/*
 * Gathers small components that drive animators or events from a random timer, a button click or a
 * method registered by name. The timed and the button component each pair their setup with a
 * matching teardown, OnEnable with OnDisable and Awake with OnDestroy.
 */
#include "Core/Animators/AnimatorTriggers.h"

#include "Engine/Interface/Button.h"
#include "Engine/Randomness/Random.h"

namespace Kestrane::Core::Runtime::inline Animators {

KESTRANE_TYPE(PeriodicAnimatorParamSetter);

void PeriodicAnimatorParamSetter::Describe(Type<PeriodicAnimatorParamSetter>& type) {
    type.Is<BaseBehaviour>()
        .Field("_animator", &PeriodicAnimatorParamSetter::_animator)
        .Field("_animatorParameterSetters", &PeriodicAnimatorParamSetter::_animatorParameterSetters)
        .Field("_repeatTimeInterval", &PeriodicAnimatorParamSetter::_repeatTimeInterval);
}

void PeriodicAnimatorParamSetter::OnEnable() {
    _routine = StartRoutine(Repeat());
}

void PeriodicAnimatorParamSetter::OnDisable() {
    // Without this, the next enable would start a second loop beside the first.
    _routine.Stop();
}

Routine PeriodicAnimatorParamSetter::Repeat() {
    // Has no exit of its own and runs until OnDisable stops it. The wait stands at the end, so the
    // setters are applied right after enabling.
    while (true) {
        // Applied in list order, so if two set the same parameter, the later one wins.
        for (const std::shared_ptr<BaseAnimatorParameterSetter>& setter : _animatorParameterSetters) {
            Required(setter).SetTo(*_animator);
        }
        // Drawn anew for each pass: an interval of (2, 5) never waits under 2 or over 5 seconds.
        co_await WaitForSeconds(static_cast<float>(Random::Range(_repeatTimeInterval.x, _repeatTimeInterval.y)));
    }
}

KESTRANE_TYPE(AnimatorBoolParamSetterButton);

// Awake relies on the required Button and uses it without a check.
void AnimatorBoolParamSetterButton::Describe(Type<AnimatorBoolParamSetterButton>& type) {
    type.Is<BaseBehaviour>()
        .Requires<Button>()
        .Field("_animator", &AnimatorBoolParamSetterButton::_animator)
        .Field("_paramName", &AnimatorBoolParamSetterButton::_paramName)
        .Field("_isEnable", &AnimatorBoolParamSetterButton::_isEnable);
}

void AnimatorBoolParamSetterButton::Awake() {
    _button = GetComponent<Button>();
    _button->Clicked += {this, &AnimatorBoolParamSetterButton::OnClick};
}

void AnimatorBoolParamSetterButton::OnDestroy() {
    // The button may already be gone when this object is destroyed.
    if (_button) {
        _button->Clicked -= {this, &AnimatorBoolParamSetterButton::OnClick};
    }
}

void AnimatorBoolParamSetterButton::OnClick() {
    // Writes the same authored value at every click, so switching back takes another button with
    // the opposite value.
    _animator->SetBool(_paramName, _isEnable);
}

KESTRANE_TYPE(AnimatorCustomTriggerAction);

void AnimatorCustomTriggerAction::Describe(Type<AnimatorCustomTriggerAction>& type) {
    type.Is<BaseBehaviour>()
        .Field("_animator", &AnimatorCustomTriggerAction::_animator)
        .Method("ActionTrigger", &AnimatorCustomTriggerAction::ActionTrigger);
}

KESTRANE_TYPE(AnimationEventsTrigger);

// Anything that calls the method by name must use exactly the registered spelling.
void AnimationEventsTrigger::Describe(Type<AnimationEventsTrigger>& type) {
    type.Is<BaseBehaviour>()
        .Field("_events", &AnimationEventsTrigger::_events)
        .Method("OnEventOccured", &AnimationEventsTrigger::OnEventOccured);
}

}
