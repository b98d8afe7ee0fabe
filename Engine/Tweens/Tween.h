#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Math/Vectors.h"

namespace Kestrane::Engine {

struct TweenState;

/// Names a tween and sets it up; the calls chain. It tests true only while the tween runs, and is harmless after.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// Ends it where it is, without its completion.
    void Cancel() const;

    Tween SetEase(Ease ease) const;
    Tween SetEase(const AnimationCurve& curve) const;
    /// A positive speed replaces the time by the distance over that speed.
    Tween SetSpeed(float speed) const;
    /// Turns the object so that its x axis points along its path.
    Tween OrientToPath() const;

    /// Gets the value of a tween between two numbers.
    Tween OnValue(const Action<float>& handler) const;
    /// Gets the value, and the share of the time that has passed: exactly 1 in the last call.
    Tween OnUpdate(const Action<Vector3, float>& handler) const;
    Tween OnComplete(const Action<>& handler) const;

private:
    template <class F>
    Tween Change(F change) const;

    std::weak_ptr<TweenState> _state;
};

}
