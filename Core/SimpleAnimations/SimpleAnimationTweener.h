/*
 * A base for effects that run in step with a SimpleAnimation, and one such effect that tints
 * graphics. Awake collects the targets and subscribes; start, update and finish then all lead to
 * Apply, which filters by kind and hands each target to the subclass's ApplyTweening. A subclass
 * adds only that method and its own fields.
 */
#pragma once

#include "Core/SimpleAnimations/SimpleAnimation.h"
#include "Engine/Animation/Gradient.h"

namespace Kestrane::Engine {
class Graphic;
}

namespace Kestrane::Core::Runtime::inline SimpleAnimations {

/// Changes its targets in step with one kind of play of its object's `SimpleAnimation`.
template <class TTarget>
class SimpleAnimationTweener : public BaseBehaviour {
public:
    static void Describe(Type<SimpleAnimationTweener>& type) {
        type.template Is<BaseBehaviour>()
            .Field("_animationType", &SimpleAnimationTweener::_animationType)
            .Field("_targets", &SimpleAnimationTweener::_targets);
    }

protected:
    // Gets 0 at the start, 1 at the finish and, in between, the ratios that the animation raises.
    virtual void ApplyTweening(TTarget& target, float normalizedTime) = 0;

    /// Without authored targets it takes all on and under its object.
    void Awake() override {
        // The search happens only here, so targets added below the object afterwards are not
        // picked up.
        if (_targets.empty()) {
            _targets = GetComponentsInChildren<TTarget>();
        }
        _animation = GetComponent<SimpleAnimation>();
        // AnimationStopped is not listened to: a play that stops without finishing leaves the
        // targets at the last ratio applied.
        _animation->AnimationStarted += {this, &SimpleAnimationTweener::OnStarted};
        _animation->AnimationUpdated += {this, &SimpleAnimationTweener::Apply};
        _animation->AnimationFinished += {this, &SimpleAnimationTweener::OnFinished};
    }

    void OnDestroy() override {
        if (_animation) {
            _animation->AnimationStarted -= {this, &SimpleAnimationTweener::OnStarted};
            _animation->AnimationUpdated -= {this, &SimpleAnimationTweener::Apply};
            _animation->AnimationFinished -= {this, &SimpleAnimationTweener::OnFinished};
        }
    }

private:
    // Start and finish apply their own ratios, so the targets get exactly 0 and 1 even if no
    // update carries those values.
    void OnStarted(SimpleAnimationType type) { Apply(type, 0); }
    void OnFinished(ISimpleAnimationPlayer& /*player*/, SimpleAnimationType type) { Apply(type, 1); }

    void Apply(SimpleAnimationType type, float ratio) {
        for (const Ref<TTarget>& target : _targets) {
            // A target can be gone since Awake, so it is tested at every call. With _animationType
            // Show, a Hide leaves the targets untouched.
            if (target && type == _animationType) {
                ApplyTweening(*target, ratio);
            }
        }
    }

    SimpleAnimationType _animationType = SimpleAnimationType::Show;
    std::vector<Ref<TTarget>> _targets;
    Ref<SimpleAnimation> _animation;
};

/// Tints graphics along a gradient.
class SimpleAnimationColorTweener final : public SimpleAnimationTweener<Graphic> {
public:
    static void Describe(Type<SimpleAnimationColorTweener>& type);

private:
    void ApplyTweening(Graphic& target, float normalizedTime) override;

    Gradient _gradient;
};

}
