#pragma once

#include "Engine/Animation/Animator.h"

namespace Kestrane::Core::Runtime::inline Animators {

/// A component that hears when its object's animator enters a state that carries an `AnimatorStateEnterNotifier`.
class IAnimatorStateEnterHandler {
public:
    virtual ~IAnimatorStateEnterHandler() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) = 0;
};

/// The same for leaving a state that carries an `AnimatorStateExitNotifier`.
class IAnimatorStateExitHandler {
public:
    virtual ~IAnimatorStateExitHandler() = default;
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) = 0;
};

}
