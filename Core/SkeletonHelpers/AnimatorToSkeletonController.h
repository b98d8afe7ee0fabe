#pragma once

#include "Core/Animators/IAnimatorStateHandlers.h"
#include "Core/Base/BaseBehaviour.h"
#include "Engine/Skeletons/Skeleton.h"

namespace Kestrane::Core::Runtime::inline SkeletonHelpers {

/// Has its object's skeleton play the animation that is named like the clip of each state that the animator enters.
class AnimatorToSkeletonController final : public BaseBehaviour, public IAnimatorStateEnterHandler {
public:
    using EventHandler = CallList<std::string>;

    static void Describe(Type<AnimatorToSkeletonController>& type);

    /// Picks a variant of every animation. Changing it switches the running one without a jump in time.
    const std::string& AnimationSuffix() const { return _animationSuffix; }
    void SetAnimationSuffix(const std::string& suffix);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    void Awake() override;
    void OnUserEvent(TrackEntry& entry, const std::string& name);
    bool HasAnimation(const std::string& name) const;

    EventHandler _eventHandler;
    std::string _defaultAnimation;
    std::string _animationSuffix;
    Ref<Skeleton> _skeleton;
};

}
