/*
 * Makes a skeleton follow an animator. When a state is entered through a transition, the name of
 * the next clip plus the suffix gives the animation for track 0, with the default one as fallback.
 * A new suffix swaps the running animation for its variant, and the skeleton's user events go on
 * to the authored handler. Awake fetches and initialises the skeleton that all this works on.
 */
#include "Core/SkeletonHelpers/AnimatorToSkeletonController.h"

namespace Kestrane::Core::Runtime::inline SkeletonHelpers {

KESTRANE_TYPE(AnimatorToSkeletonController);

void AnimatorToSkeletonController::Describe(Type<AnimatorToSkeletonController>& type) {
    using Self = AnimatorToSkeletonController;
    type.Is<BaseBehaviour, IAnimatorStateEnterHandler>()
        .Field("_eventHandler", &Self::_eventHandler)
        .Field("_defaultAnimation", &Self::_defaultAnimation)
        .Field("_animationSuffix", &Self::_animationSuffix)
        .Method("SetAnimationSuffix", &Self::SetAnimationSuffix);
}

void AnimatorToSkeletonController::SetAnimationSuffix(const std::string& suffix) {
    // Stored first, so later states use the new suffix even if nothing plays now or the running
    // animation has no such variant.
    const std::string oldSuffix = std::exchange(_animationSuffix, suffix);
    const std::shared_ptr<TrackEntry> current = _skeleton ? _skeleton->GetState().Current(0) : nullptr;
    if (!current || oldSuffix == suffix) {
        return;
    }
    std::string name = current->AnimationName();
    // From suffix _a to _b, walk_a is cut to walk and becomes walk_b. A name that lacks the old
    // suffix is kept whole and only gets the new one.
    if (name.ends_with(oldSuffix)) {
        name.resize(name.size() - oldSuffix.size());
    }
    name += suffix;
    if (name != current->AnimationName() && HasAnimation(name)) {
        const std::shared_ptr<TrackEntry> entry = _skeleton->GetState().SetAnimation(0, name, current->IsLooping());
        // Carries on at the same time and without a mix. The shared pointer keeps the replaced
        // entry readable here.
        entry->SetTrackTime(current->TrackTime());
        entry->SetMixDuration(0);
        _skeleton->Advance(0);
    }
}

void AnimatorToSkeletonController::OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo,
                                                int layerIndex) {
    const std::optional<AnimatorTransitionInfo> transition = animator.CurrentTransition(layerIndex);
    if (!transition || !_skeleton) {
        return;
    }
    for (const std::string& name :
         {transition->nextClipName + _animationSuffix, _defaultAnimation + _animationSuffix}) {
        if (HasAnimation(name)) {
            _skeleton->Advance(0);
            // A normalized duration is multiplied by the length of the entered state: 0.25 with a
            // length of 2 gives a mix of 0.5. Otherwise it is used as it is.
            _skeleton->GetState()
                .SetAnimation(0, name, stateInfo.loop)
                ->SetMixDuration(transition->duration * (transition->isNormalized ? stateInfo.length : 1));
            _skeleton->Advance(0);
            return;
        }
    }
}

void AnimatorToSkeletonController::Awake() {
    _skeleton = GetComponent<Skeleton>();
    // The suffix is added before Initialize so that the skeleton starts with the variant. An empty
    // name stays empty and does not become the bare suffix.
    if (!_skeleton->StartingAnimation().empty()) {
        _skeleton->SetStartingAnimation(_skeleton->StartingAnimation() + _animationSuffix);
    }
    _skeleton->Initialize(true);
    _skeleton->GetState().UserEvent += {this, &AnimatorToSkeletonController::OnUserEvent};
}

void AnimatorToSkeletonController::OnUserEvent(TrackEntry& /*entry*/, const std::string& name) {
    _eventHandler.Raise(name);
}

// Callers must have tested _skeleton; its data is looked at only once it is valid.
bool AnimatorToSkeletonController::HasAnimation(const std::string& name) const {
    return _skeleton->IsValid() && _skeleton->Data()->FindAnimation(name);
}

}
