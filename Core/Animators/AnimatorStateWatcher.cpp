/*
 * Passes an animator's state callbacks on as events and builds coroutine waits on those events. A
 * wait finds its event by name on this object and ends at the first raise whose layer and state
 * name both match.
 */
#include "Core/Animators/AnimatorStateWatcher.h"

#include "Core/Coroutines/WaitForEvent.h"

namespace Kestrane::Core::Runtime::inline Animators {

KESTRANE_TYPE(AnimatorStateWatcher);

void AnimatorStateWatcher::Describe(Type<AnimatorStateWatcher>& type) {
    // These names must equal the strings that the wait methods pass on.
    type.Is<BaseBehaviour, IAnimatorStateEnterHandler, IAnimatorStateExitHandler, IInjectable>()
        .NamedEvent("StateEntered", &AnimatorStateWatcher::StateEntered)
        .NamedEvent("StateExited", &AnimatorStateWatcher::StateExited);
}

Routine AnimatorStateWatcher::WaitForStateEntered(std::string stateName, int layerIndex) {
    return WaitForStateEvent("StateEntered", std::move(stateName), layerIndex);
}

Routine AnimatorStateWatcher::WaitForStateExited(std::string stateName, int layerIndex) {
    return WaitForStateEvent("StateExited", std::move(stateName), layerIndex);
}

// The strings are taken by value, because a coroutine outlives the call and a reference could
// dangle once it is suspended.
Routine AnimatorStateWatcher::WaitForStateEvent(std::string eventName, std::string stateName, int layerIndex) {
    const auto isAwaited = [stateName, layerIndex](Animator& /*animator*/, const AnimatorStateInfo& state, int layer) {
        return layer == layerIndex && state.IsName(stateName);
    };
    // Looks at raised events and not at the animator's present state, so a state that was entered
    // earlier doesn't end the wait.
    const auto wait = WaitForEvent<Animator&, const AnimatorStateInfo&, int>::Create(this, eventName, isAwaited);
    co_await wait;
}

void AnimatorStateWatcher::OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
    StateEntered.Raise(animator, stateInfo, layerIndex);
}

void AnimatorStateWatcher::OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
    StateExited.Raise(animator, stateInfo, layerIndex);
}

void AnimatorStateWatcher::InjectDependencies(DependencyContainer& /*container*/) {
    _animator = GetComponent<Animator>();
}

}
