/*
 * Holds what a tween needs between frames: the runner's list owns it, and `Tween` handles reach it
 * weakly.
 */
#pragma once

#include "Engine/Tweens/Tweens.h"

namespace Kestrane::Engine {

/// One tween, as the engine keeps it.
struct TweenState {
    enum class Drives { Nothing, Position, Scale };

    void Step(float deltaSeconds);

    Ref<GameObject> owner;
    Drives drives = Drives::Nothing;
    Vector3 from;
    // Read again at each step while `followed` exists; for a path, the path's end.
    Vector3 to;
    Ref<Transform> followed;
    std::optional<BezierPath> path;
    bool orientsToPath = false;

    float seconds = 0;
    double elapsed = 0;
    Ease ease = Ease::Linear;
    AnimationCurve curve;
    bool isRunning = true;

    Action<float> onValue;
    Action<Vector3, float> onUpdate;
    Action<> onComplete;
};

}
