#pragma once

#include "Core/Animators/AnimatorParameterSetters.h"
#include "Core/Base/BaseBehaviour.h"

namespace Kestrane::Engine {
class Button;
}

namespace Kestrane::Core::Runtime::inline Animators {

/// Applies its setters when it is enabled, and again after each random wait.
class PeriodicAnimatorParamSetter final : public BaseBehaviour {
public:
    static void Describe(Type<PeriodicAnimatorParamSetter>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Repeat();

    Ref<Animator> _animator;
    std::vector<std::shared_ptr<BaseAnimatorParameterSetter>> _animatorParameterSetters;
    /// Whole seconds, from x up to but not including y.
    Vector2Int _repeatTimeInterval;
    RoutineHandle _routine;
};

/// Sets a bool parameter when its object's button is clicked.
class AnimatorBoolParamSetterButton final : public BaseBehaviour {
public:
    static void Describe(Type<AnimatorBoolParamSetterButton>& type);

private:
    void Awake() override;
    void OnDestroy() override;
    void OnClick();

    Ref<Animator> _animator;
    std::string _paramName;
    bool _isEnable = false;
    Ref<Button> _button;
};

/// Lets a button or a clip fire a trigger.
class AnimatorCustomTriggerAction final : public BaseBehaviour {
public:
    static void Describe(Type<AnimatorCustomTriggerAction>& type);

    void ActionTrigger(const std::string& triggerName) { _animator->SetTrigger(triggerName); }

private:
    Ref<Animator> _animator;
};

/// Lets a clip's event make authored calls.
class AnimationEventsTrigger final : public BaseBehaviour {
public:
    static void Describe(Type<AnimationEventsTrigger>& type);

    void OnEventOccured() { _events.Raise(); }

private:
    CallList<> _events;
};

}
