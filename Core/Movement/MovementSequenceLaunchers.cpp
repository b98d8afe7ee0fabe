/*
 * Supplies what each launcher does to a target: switch it on, start a skeleton animation or spawn
 * a copy of it. The base class template decides when Launch is called, so the code here holds no
 * timing.
 */
#include "Core/Movement/MovementSequenceLaunchers.h"

namespace Kestrane::Core::Runtime::inline Movement {

KESTRANE_TYPE(MovementSequenceActivator);

void MovementSequenceActivator::Describe(Type<MovementSequenceActivator>& type) {
    type.Is<MovementSequenceCompletionRatioLauncher<GameObject>>().Field("_detachTransform",
                                                                         &MovementSequenceActivator::_detachTransform);
}

void MovementSequenceActivator::InitializeVisualization(MovementSequence& sequence) {
    MovementSequenceCompletionRatioLauncher::InitializeVisualization(sequence);
    // Targets that an earlier flight switched on are hidden again here.
    for (const Ref<GameObject>& target : Targets()) {
        target->SetActive(false);
    }
}

void MovementSequenceActivator::Launch(GameObject& target) {
    // Done before activation, so the target wakes up without a parent. It then no longer follows
    // its former parent, which matters if that is the flying object and is disposed on arrival.
    if (_detachTransform) {
        target.GetTransform()->SetParent(nullptr);
    }
    target.SetActive(true);
}

KESTRANE_TYPE(MovementSequenceAnimationLauncher, MovementSequenceCompletionRatioLauncher<ClipPlayer>);

KESTRANE_TYPE(MovementSequenceSkeletonAnimationLauncher);

void MovementSequenceSkeletonAnimationLauncher::Describe(Type<MovementSequenceSkeletonAnimationLauncher>& type) {
    type.Is<MovementSequenceCompletionRatioLauncher<SkeletonGraphic>>()
        .Field("_showAnimation", &MovementSequenceSkeletonAnimationLauncher::_showAnimation)
        .Field("_looped", &MovementSequenceSkeletonAnimationLauncher::_looped);
}

void MovementSequenceSkeletonAnimationLauncher::Launch(SkeletonGraphic& target) {
    target.GetState().SetAnimation(0, _showAnimation, _looped);
}

KESTRANE_TYPE(MovementSequenceEffectSpawner);

void MovementSequenceEffectSpawner::Describe(Type<MovementSequenceEffectSpawner>& type) {
    type.Is<MovementSequenceCompletionRatioLauncher<GameObject>, IInjectable>().Field(
        "_useTargetAsParent", &MovementSequenceEffectSpawner::_useTargetAsParent);
}

// Has to run before the first Launch, which uses the instantiator unchecked.
void MovementSequenceEffectSpawner::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
}

void MovementSequenceEffectSpawner::Launch(GameObject& target) {
    // The target itself stays untouched. The copy appears where this object is at that moment and,
    // if parented, becomes its sibling rather than its child, so it does not travel along.
    _instantiator->Instantiate(Ref(&target), GetTransform()->Position(),
                               _useTargetAsParent ? GetTransform()->Parent() : nullptr);
}

}
