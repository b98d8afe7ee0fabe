/*
 * Describes the parameter setter assets to the type system, so that their names and values can be
 * authored as fields. The abstract base is described but not registered with KESTRANE_TYPE, unlike
 * the concrete setters.
 */
#include "Core/Animators/AnimatorParameterSetters.h"

namespace Kestrane::Core::Runtime::inline Animators {

void BaseAnimatorParameterSetter::Describe(Type<BaseAnimatorParameterSetter>& type) {
    // The link to BaseScriptableObject is stated here once; the concrete setters name only this
    // base.
    type.Is<BaseScriptableObject>();
}

KESTRANE_TYPE(AnimatorBoolParameterSetter);

void AnimatorBoolParameterSetter::Describe(Type<AnimatorBoolParameterSetter>& type) {
    type.Is<BaseAnimatorParameterSetter>()
        .Field("_parameterName", &AnimatorBoolParameterSetter::_parameterName)
        .Field("_value", &AnimatorBoolParameterSetter::_value);
}

KESTRANE_TYPE(AnimatorFloatParameterSetter);

void AnimatorFloatParameterSetter::Describe(Type<AnimatorFloatParameterSetter>& type) {
    type.Is<BaseAnimatorParameterSetter>()
        .Field("_parameterName", &AnimatorFloatParameterSetter::_parameterName)
        .Field("_value", &AnimatorFloatParameterSetter::_value);
}

KESTRANE_TYPE(AnimatorTriggerParameterSetter);

void AnimatorTriggerParameterSetter::Describe(Type<AnimatorTriggerParameterSetter>& type) {
    // A trigger is fired, not assigned, so there is no value field.
    type.Is<BaseAnimatorParameterSetter>().Field("_triggerName", &AnimatorTriggerParameterSetter::_triggerName);
}

}
