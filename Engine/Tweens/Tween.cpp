/*
 * Advances a tween by one frame and lets callers set it up through a handle. `Step` turns time
 * into an eased share, the share into a value, applies that to the owner and only then calls the
 * handlers. The `Tween` methods go through `Change`, which does nothing once the state is gone.
 */
#include "Engine/Tweens/Tween.h"

#include "Engine/Math/Math.h"
#include "Engine/Tweens/TweenState.h"

namespace Kestrane::Engine {

void TweenState::Step(float deltaSeconds) {
    elapsed += deltaSeconds;
    // The slack keeps rounding from adding a frame.
    const bool isOver = elapsed >= seconds - 1e-5;
    // A tween of zero seconds is over at its first step, so the division never sees a zero.
    const float ratio = isOver ? 1 : static_cast<float>(elapsed / seconds);
    const float eased = ease == Ease::Curve ? curve.Evaluate(ratio) : ApplyEase(ease, ratio);

    if (followed) {
        to = followed->Position();
    }
    Vector3 value = to;
    // At exactly 1 the value is `to` itself, free of rounding. Eased shares outside 0 to 1
    // overshoot on purpose-built unclamped paths.
    if (eased != 1) {
        value = path ? path->PointAt(eased) : Math::LerpUnclamped(from, to, eased);
    }
    if (drives == Drives::Position) {
        owner->GetTransform()->SetPosition(value);
    } else if (drives == Drives::Scale) {
        owner->GetTransform()->SetLocalScale(value);
    }
    if (path && orientsToPath) {
        const Vector3 direction = path->DirectionAt(eased);
        owner->GetTransform()->SetRotation(Math::RotationZ(glm::degrees(std::atan2(direction.y, direction.x))));
    }

    onValue(value.x);
    onUpdate(value, ratio);
    // Cleared before the handler runs, so the tween no longer counts as running there. One that
    // `onValue` or `onUpdate` cancelled in its last step does not complete.
    if (isOver && std::exchange(isRunning, false)) {
        onComplete();
    }
}

template <class F>
Tween Tween::Change(F change) const {
    if (const std::shared_ptr<TweenState> state = _state.lock()) {
        change(*state);
    }
    return *this;
}

bool Tween::IsRunning() const {
    const std::shared_ptr<TweenState> state = _state.lock();
    // An empty owner means that none was given; one that was given but is gone ends the tween.
    return state && state->isRunning && (state->owner || state->owner.IsEmpty());
}

void Tween::Cancel() const {
    Change([](TweenState& state) { state.isRunning = false; });
}

Tween Tween::SetEase(Ease ease) const {
    return Change([ease](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    return Change([&curve](TweenState& state) {
        state.ease = Ease::Curve;
        state.curve = curve;
    });
}

// A distance of 10 at speed 4 takes 2.5 seconds. The distance is measured now, so a followed
// target that moves later does not change the time.
Tween Tween::SetSpeed(float speed) const {
    return Change([speed](TweenState& state) {
        if (speed > 0) {
            state.seconds = (state.path ? state.path->Length() : glm::distance(state.from, state.to)) / speed;
        }
    });
}

Tween Tween::OrientToPath() const {
    return Change([](TweenState& state) { state.orientsToPath = true; });
}

// Replaces the handler instead of adding one; on a tween from `Tweens::Tint` it would displace the
// one that applies the color.
Tween Tween::OnValue(const Action<float>& handler) const {
    return Change([&handler](TweenState& state) { state.onValue = handler; });
}

Tween Tween::OnUpdate(const Action<Vector3, float>& handler) const {
    return Change([&handler](TweenState& state) { state.onUpdate = handler; });
}

Tween Tween::OnComplete(const Action<>& handler) const {
    return Change([&handler](TweenState& state) { state.onComplete = handler; });
}

}
