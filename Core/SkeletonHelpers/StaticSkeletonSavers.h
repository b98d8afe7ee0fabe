/*
 * Two behaviours that react to a skeleton coming to rest, each acting as host to a notifier that
 * it shares ownership of. As hosts they hand over their skeleton and say whether it is valid. One
 * turns the notifier's state into an activity condition, the other into freezing.
 */
#pragma once

#include "Core/Activity/IActivityCondition.h"
#include "Core/Base/BaseBehaviour.h"
#include "Core/Notifiers/StaticAnimationStateNotifier.h"

namespace Kestrane::Core::Runtime::inline SkeletonHelpers {

/// Holds while its object's skeleton moves, so that whatever depends on it can be switched off at rest.
class SkeletonAnimationStaticActivityCondition final : public BaseBehaviour,
                                                       public IActivityCondition,
                                                       public StaticAnimationStateNotifier::IHost {
public:
    // Until `Start` has created the notifier this is true, so the object counts as active before
    // its state is known.
    bool ShouldBeActive() const override { return !_staticNotifier || !_staticNotifier->IsStatic(); }
    Ref<Skeleton> AnimationStateComponent() const override { return _skeletonAnimation; }
    bool IsValid() const override { return _skeletonAnimation && _skeletonAnimation->IsValid(); }

private:
    void Start() override;
    void OnStaticChanged();

    Ref<SkeletonAnimation> _skeletonAnimation;
    std::shared_ptr<StaticAnimationStateNotifier> _staticNotifier;
};

/// Freezes its object's skeleton graphic while that is at rest.
class SkeletonGraphicStaticFreezer final : public BaseBehaviour, public StaticAnimationStateNotifier::IHost {
public:
    Ref<Skeleton> AnimationStateComponent() const override { return _skeletonGraphic; }
    // The reference is tested first, so asking before `Awake` has filled it gives false.
    bool IsValid() const override { return _skeletonGraphic && _skeletonGraphic->IsValid(); }

private:
    void Awake() override;
    void OnStaticChanged();

    Ref<SkeletonGraphic> _skeletonGraphic;
    std::shared_ptr<StaticAnimationStateNotifier> _staticNotifier;
};

}
