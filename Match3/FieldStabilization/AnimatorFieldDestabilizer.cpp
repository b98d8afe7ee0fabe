/*
 * Links animator states to the stability of the field. The state behaviour finds the destabilizer
 * beside the animator and reports each entry and exit to it. The destabilizer counts them, and
 * raises its events when the count leaves or reaches 0. It is registered with the stabilization
 * system only while enabled.
 */
#include "Match3/FieldStabilization/AnimatorFieldDestabilizer.h"

#include "Engine/Animation/Animator.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"

#include <fmt/format.h>

namespace Kestrane::Match3::Runtime::inline FieldStabilization {

KESTRANE_TYPE(AnimatorFieldDestabilizer);
KESTRANE_TYPE(FieldDestabilizingAnimatorState, StateBehaviour);

void AnimatorFieldDestabilizer::Describe(Type<AnimatorFieldDestabilizer>& type) {
    type.Is<BaseBehaviour, IFieldDestabilizer, IDisposable, IInjectable>()
        .Method("OnDestabilizingStateEntered", &AnimatorFieldDestabilizer::OnDestabilizingStateEntered)
        .Method("OnDestabilizingStateExited", &AnimatorFieldDestabilizer::OnDestabilizingStateExited)
        .Method("ResetStabilizationCounter", &AnimatorFieldDestabilizer::ResetStabilizationCounter);
}

void AnimatorFieldDestabilizer::InjectDependencies(DependencyContainer& container) {
    _fieldStabilizationSystem = container.Resolve<FieldStabilizationSystem>();
}

std::string AnimatorFieldDestabilizer::GetDebugStateDescription() const {
    return fmt::format("transform id: {}", GetTransform()->InstanceID());
}

void AnimatorFieldDestabilizer::OnEnable() {
    // The system must have been injected before the component is first enabled.
    _fieldStabilizationSystem->AddDestabilizer(this);
}

void AnimatorFieldDestabilizer::OnDisable() {
    // The system may be gone before this component is disabled.
    if (_fieldStabilizationSystem) {
        _fieldStabilizationSystem->RemoveDestabilizer(this);
    }
}

void AnimatorFieldDestabilizer::SetCounter(int counter) {
    // The new count is stored before the events are raised, so a listener that asks IsStable gets
    // the answer that fits the event. Counts of 0, 1, 2, 1, 0 raise Destabilized on the first step
    // and Stabilized on the last, and nothing between.
    const int previous = std::exchange(_counter, counter);
    if (previous == 0 && counter != 0) {
        Destabilized.Raise();
    } else if (previous != 0 && counter == 0) {
        Stabilized.Raise();
    }
}

void FieldDestabilizingAnimatorState::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*stateInfo*/,
                                                   int /*layerIndex*/) {
    // An animator without a destabilizer may use the same states; they then have no effect on the
    // field.
    if (const auto destabilizer = animator.GetComponent<AnimatorFieldDestabilizer>()) {
        destabilizer->OnDestabilizingStateEntered();
    }
}

void FieldDestabilizingAnimatorState::OnStateExit(Animator& animator, const AnimatorStateInfo& /*stateInfo*/,
                                                  int /*layerIndex*/) {
    if (const auto destabilizer = animator.GetComponent<AnimatorFieldDestabilizer>()) {
        destabilizer->OnDestabilizingStateExited();
    }
}

}
