/*
 * Keeps single animator parameter changes as assets. A caller holds them by the base type and
 * calls SetTo with its own animator, as PeriodicAnimatorParamSetter does, without knowing the
 * parameter's type. SetTo leaves the setter unchanged, so one asset can serve several animators.
 */
#pragma once

#include "Core/Base/BaseScriptableObject.h"
#include "Engine/Animation/Animator.h"

namespace Kestrane::Core::Runtime::inline Animators {

/// An authored change of one parameter, for any animator.
class BaseAnimatorParameterSetter : public BaseScriptableObject {
public:
    static void Describe(Type<BaseAnimatorParameterSetter>& type);

    virtual void SetTo(Animator& animator) const = 0;
};

// Assigns the authored value and doesn't toggle, so applying it twice is the same as once.
class AnimatorBoolParameterSetter final : public BaseAnimatorParameterSetter {
public:
    static void Describe(Type<AnimatorBoolParameterSetter>& type);

    void SetTo(Animator& animator) const override { animator.SetBool(_parameterName, _value); }

private:
    std::string _parameterName;
    bool _value = false;
};

// Replaces the parameter's value and adds nothing to it.
class AnimatorFloatParameterSetter final : public BaseAnimatorParameterSetter {
public:
    static void Describe(Type<AnimatorFloatParameterSetter>& type);

    void SetTo(Animator& animator) const override { animator.SetFloat(_parameterName, _value); }

private:
    std::string _parameterName;
    float _value = 0;
};

// Can take effect anew each time it is applied, unlike the bool and float setters.
class AnimatorTriggerParameterSetter final : public BaseAnimatorParameterSetter {
public:
    static void Describe(Type<AnimatorTriggerParameterSetter>& type);

    void SetTo(Animator& animator) const override { animator.SetTrigger(_triggerName); }

private:
    std::string _triggerName;
};

}
