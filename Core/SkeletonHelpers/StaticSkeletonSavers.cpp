/*
 * Connects each behaviour to a `StaticAnimationStateNotifier` that it creates and initializes with
 * itself as host. Each change of the static state then shows the pose and either raises an
 * activity change or sets the graphic's frozen flag.
 */
#include "Core/SkeletonHelpers/StaticSkeletonSavers.h"

namespace Kestrane::Core::Runtime::inline SkeletonHelpers {

KESTRANE_TYPE(SkeletonAnimationStaticActivityCondition, BaseBehaviour, IActivityCondition);

void SkeletonAnimationStaticActivityCondition::Start() {
    _skeletonAnimation = GetComponent<SkeletonAnimation>();
    _staticNotifier = std::make_shared<StaticAnimationStateNotifier>();
    // Subscribed before `Initialize`, so that a change raised during that call would already reach
    // the handler.
    _staticNotifier->IsStaticChanged += {this, &SkeletonAnimationStaticActivityCondition::OnStaticChanged};
    _staticNotifier->Initialize(this);
}

void SkeletonAnimationStaticActivityCondition::OnStaticChanged() {
    if (_staticNotifier->IsStatic()) {
        // The pose is shown before the event is raised, because listeners may respond by switching
        // the skeleton off.
        _skeletonAnimation->ShowPose();
    }
    ShouldBeActiveChanged.Raise();
}

KESTRANE_TYPE(SkeletonGraphicStaticFreezer, BaseBehaviour);

void SkeletonGraphicStaticFreezer::Awake() {
    _skeletonGraphic = GetComponent<SkeletonGraphic>();
    _staticNotifier = std::make_shared<StaticAnimationStateNotifier>();
    _staticNotifier->IsStaticChanged += {this, &SkeletonGraphicStaticFreezer::OnStaticChanged};
    _staticNotifier->Initialize(this);
}

void SkeletonGraphicStaticFreezer::OnStaticChanged() {
    _skeletonGraphic->ShowPose();
    _skeletonGraphic->SetFrozen(_staticNotifier->IsStatic());
}

}
