#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tweens/BezierPath.h"
#include "Engine/Tweens/Tween.h"

namespace Kestrane::Engine {

/// Starts tweens. They run in scaled time, from the frame's next tween phase on, also on inactive objects. One that
/// has an owner (a game object, or any of its components) ends with that game object, without its completion.
class Tweens {
public:
    /// Starting more throws `InvalidOperationError`.
    static constexpr int MaxCount = 2000;

    static Tween Value(float from, float to, float seconds, Ref<SceneObject> owner = {});
    static Tween Value(Vector3 from, Vector3 to, float seconds, Ref<SceneObject> owner = {});
    static Tween Tint(Color from, Color to, float seconds, const Action<Color>& apply, Ref<SceneObject> owner = {});
    static Tween DelayedCall(float seconds, const Action<>& action, Ref<SceneObject> owner = {});

    // These own and change `object`. Positions are in the world.
    static Tween Move(Ref<SceneObject> object, Vector3 to, float seconds);
    /// Ends wherever the target is by then.
    static Tween Follow(Ref<SceneObject> object, Ref<Transform> target, float seconds);
    static Tween MoveAlong(Ref<SceneObject> object, BezierPath path, float seconds);
    static Tween Scale(Ref<SceneObject> object, Vector3 to, float seconds);

    static void Cancel(Ref<SceneObject> owner);
    static void CancelAll();
};

}
