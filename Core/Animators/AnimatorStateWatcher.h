/*
 * Declares an adapter between animator callbacks and code that prefers events or coroutines. Calls
 * come in through the handler overrides and go out through the public events, to which the waits
 * listen as well.
 */
#pragma once

#include "Core/Animators/IAnimatorStateHandlers.h"
#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Animators {

/// Turns the state changes of its object's animator into events and waits.
class AnimatorStateWatcher final : public BaseBehaviour,
                                   public IAnimatorStateEnterHandler,
                                   public IAnimatorStateExitHandler,
                                   public virtual IInjectable {
public:
    using StateEvent = Event<Animator&, const AnimatorStateInfo&, int>;

    static void Describe(Type<AnimatorStateWatcher>& type);

    // Null until InjectDependencies has run.
    Ref<Animator> GetAnimator() const { return _animator; }

    // The layer must be the one that holds the state; the same name on another layer is ignored.
    Routine WaitForStateEntered(std::string stateName, int layerIndex);
    Routine WaitForStateExited(std::string stateName, int layerIndex);
    // The event name has to be one registered in Describe.
    Routine WaitForStateEvent(std::string eventName, std::string stateName, int layerIndex);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void InjectDependencies(DependencyContainer& container) override;

    // The arguments are references meant for the time of the raise, so a listener should copy what
    // it wants to keep.
    StateEvent StateEntered;
    StateEvent StateExited;

private:
    Ref<Animator> _animator;
};

}
