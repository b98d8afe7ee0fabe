#pragma once

#include "Engine/Animation/StateBehaviour.h"

namespace Kestrane::Core::Runtime::inline Animators {

/// Tells every `IAnimatorStateEnterHandler` on the animator's own object.
class AnimatorStateEnterNotifier final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
};

/// Tells every `IAnimatorStateExitHandler` on the animator's own object.
class AnimatorStateExitNotifier final : public StateBehaviour {
public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
};

/// Draws an integer parameter anew, from `_min` up to but not including `_max`, when its state is entered.
class AnimationIntParameterRandomization final : public StateBehaviour {
public:
    static void Describe(Type<AnimationIntParameterRandomization>& type);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    std::string _variableName;
    int _min = 0;
    int _max = 0;
};

}
