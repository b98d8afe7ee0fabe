/*
 * Reacts to state changes from inside the animator's state machine. The notifiers forward entering
 * and leaving a state to handler components on the animator's object, AnimatorStateWatcher among
 * them, and another behaviour randomizes an integer parameter on entry.
 */
#include "Core/Animators/AnimatorStateBehaviours.h"

#include "Core/Animators/IAnimatorStateHandlers.h"
#include "Engine/Engine.h"
#include "Engine/Randomness/Random.h"

namespace Kestrane::Core::Runtime::inline Animators {

// The base is named in the macro, as there are no fields that would need a Describe.
KESTRANE_TYPE(AnimatorStateEnterNotifier, StateBehaviour);

void AnimatorStateEnterNotifier::OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
    // Looked up at each entry, so handlers added or removed meanwhile are taken into account.
    for (const Ref<IAnimatorStateEnterHandler>& handler : animator.GetComponents<IAnimatorStateEnterHandler>()) {
        handler->OnStateEnter(animator, stateInfo, layerIndex);
    }
}

KESTRANE_TYPE(AnimatorStateExitNotifier, StateBehaviour);

void AnimatorStateExitNotifier::OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
    for (const Ref<IAnimatorStateExitHandler>& handler : animator.GetComponents<IAnimatorStateExitHandler>()) {
        handler->OnStateExit(animator, stateInfo, layerIndex);
    }
}

KESTRANE_TYPE(AnimationIntParameterRandomization);

void AnimationIntParameterRandomization::Describe(Type<AnimationIntParameterRandomization>& type) {
    type.Is<StateBehaviour>()
        .Field("_variableName", &AnimationIntParameterRandomization::_variableName)
        .Field("_min", &AnimationIntParameterRandomization::_min)
        .Field("_max", &AnimationIntParameterRandomization::_max);
}

void AnimationIntParameterRandomization::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*stateInfo*/,
                                                      int /*layerIndex*/) {
    // With _min 0 and _max 3 this sets 0, 1 or 2. The same number can come up twice in a row.
    animator.SetInteger(_variableName, Random::Range(_min, _max));
}

}
