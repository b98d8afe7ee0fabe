/*
 * Reports an object's simple animation to the field: Awake registers the part, Start forwards the
 * animation's start and stop as the part's own events, and IsStable asks the animation directly.
 * The part stays registered until it is destroyed, even while it is disabled.
 */
#include "Match3/FieldStabilization/SimpleAnimationFieldDestabilizer.h"

#include "Core/SimpleAnimations/SimpleAnimation.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"

namespace Kestrane::Match3::Runtime::inline FieldStabilization {

KESTRANE_TYPE(SimpleAnimationFieldDestabilizer, BaseBehaviour, IFieldDestabilizer, IInjectable);

void SimpleAnimationFieldDestabilizer::InjectDependencies(DependencyContainer& container) {
    _fieldStabilizationSystem = container.Resolve<FieldStabilizationSystem>();
}

bool SimpleAnimationFieldDestabilizer::IsStable() const {
    // An object without the animation, or whose animation is gone, never holds the field busy.
    return !_simpleAnimation || !_simpleAnimation->IsPlaying();
}

void SimpleAnimationFieldDestabilizer::Awake() {
    _simpleAnimation = GetComponent<SimpleAnimation>();
    // Registering marks the field for a check, so an animation that already plays before Start
    // subscribes is still found through IsStable.
    _fieldStabilizationSystem->AddDestabilizer(this);
}

void SimpleAnimationFieldDestabilizer::Start() {
    // Whatever it plays: showing, hiding or idling keeps the field busy alike.
    if (_simpleAnimation) {
        _simpleAnimation->AnimationStarted += {this, [this](SimpleAnimationType /*type*/) { Destabilized.Raise(); }};
        _simpleAnimation->AnimationStopped += {this, [this](SimpleAnimationType /*type*/) { Stabilized.Raise(); }};
    }
}

void SimpleAnimationFieldDestabilizer::OnDestroy() {
    if (_fieldStabilizationSystem) {
        _fieldStabilizationSystem->RemoveDestabilizer(this);
    }
}

}
