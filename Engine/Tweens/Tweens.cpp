/*
 * Creates tweens and steps them once per frame. Each factory puts a `TweenState` into the one
 * `TweenRunner`, whose `Tick` steps it until it completes, is cancelled or loses its owner.
 * Cancelling only clears `isRunning`; entries leave the list at the end of `Tick`, so callbacks
 * may start and cancel tweens while the list is being walked.
 */
#include "Engine/Tweens/Tweens.h"

#include "Engine/Engine.h"
#include "Engine/Tweens/TweenState.h"

namespace Kestrane::Engine {

namespace {

/// Steps the tweens in the order they were started.
class TweenRunner final : public Object {
public:
    TweenRunner() { Application::On(FramePhase::Tweens) += {this, &TweenRunner::Tick}; }

    std::shared_ptr<TweenState> Start(Vector3 from, Vector3 to, float seconds, const Ref<SceneObject>& owner,
                                      TweenState::Drives drives = TweenState::Drives::Nothing) {
        // Stopped tweens stay listed until the next sweep, so a full list is counted again by what
        // still runs: 2000 entries with 5 cancelled leave room for 5 more.
        if (std::ssize(_tweens) >= Tweens::MaxCount &&
            std::ranges::count_if(_tweens, [](const auto& tween) { return tween->isRunning; }) >= Tweens::MaxCount) {
            throw InvalidOperationError("Too many tweens are running.");
        }
        auto tween = std::make_shared<TweenState>();
        // A component is replaced by its game object, so that `Cancel` finds the tween through any
        // component of the same object.
        tween->owner = owner.IsEmpty() ? nullptr : owner->GetGameObject();
        tween->drives = drives;
        tween->from = from;
        tween->to = to;
        tween->seconds = seconds;
        return _tweens.emplace_back(std::move(tween));
    }

    const std::vector<std::shared_ptr<TweenState>>& All() const { return _tweens; }

private:
    void Tick() {
        const float seconds = FrameTime::DeltaTime();
        // Tweens that a callback starts wait for the next frame.
        for (std::size_t index = 0, count = _tweens.size(); index < count; ++index) {
            // Refers to the state and not to the list's pointer to it, so it survives such growth.
            TweenState& tween = *_tweens[index];
            const bool isAlive = tween.isRunning && (tween.owner || tween.owner.IsEmpty());
            // A step that `Log::Guard` reports as failed stops its tween, and the others go on.
            if (!isAlive || !Log::Guard(tween.owner.Get(), [&] { tween.Step(seconds); })) {
                tween.isRunning = false;
            }
        }
        std::erase_if(_tweens, [](const auto& tween) { return !tween->isRunning; });
    }

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

std::shared_ptr<TweenState> StartMove(const Ref<SceneObject>& object, Vector3 to, float seconds) {
    return Services::Get<TweenRunner>().Start(object->GetTransform()->Position(), to, seconds, object,
                                              TweenState::Drives::Position);
}

}

// The number travels in x, the part that `Step` hands to `onValue`.
Tween Tweens::Value(float from, float to, float seconds, Ref<SceneObject> owner) {
    return Value(Vector3(from, 0, 0), Vector3(to, 0, 0), seconds, owner);
}

Tween Tweens::Value(Vector3 from, Vector3 to, float seconds, Ref<SceneObject> owner) {
    return Tween(Services::Get<TweenRunner>().Start(from, to, seconds, owner));
}

Tween Tweens::Tint(Color from, Color to, float seconds, const Action<Color>& apply, Ref<SceneObject> owner) {
    // The handler outlives this call, so it captures copies. Its ratio is already eased and may
    // leave 0 to 1, hence the unclamped blend.
    return Value(0, 1, seconds, owner).OnValue([=](float ratio) { apply(Math::LerpUnclamped(from, to, ratio)); });
}

// Even with zero seconds the action waits for a tick. A later `OnComplete` on the result replaces
// it.
Tween Tweens::DelayedCall(float seconds, const Action<>& action, Ref<SceneObject> owner) {
    return Value(0, 1, seconds, owner).OnComplete(action);
}

Tween Tweens::Move(Ref<SceneObject> object, Vector3 to, float seconds) {
    return Tween(StartMove(object, to, seconds));
}

// The target's present position serves as the first `to`, from which `SetSpeed` measures; `Step`
// then keeps it up to date.
Tween Tweens::Follow(Ref<SceneObject> object, Ref<Transform> target, float seconds) {
    const std::shared_ptr<TweenState> tween = StartMove(object, target->Position(), seconds);
    tween->followed = target;
    return Tween(tween);
}

Tween Tweens::MoveAlong(Ref<SceneObject> object, BezierPath path, float seconds) {
    // The end point must be taken before the path is moved away. The start taken from the object
    // goes unused: the first step puts it on the path, without a blend from where it stood.
    const std::shared_ptr<TweenState> tween = StartMove(object, path.PointAt(1), seconds);
    tween->path = std::move(path);
    return Tween(tween);
}

Tween Tweens::Scale(Ref<SceneObject> object, Vector3 to, float seconds) {
    return Tween(Services::Get<TweenRunner>().Start(object->GetTransform()->LocalScale(), to, seconds, object,
                                                    TweenState::Drives::Scale));
}

void Tweens::Cancel(Ref<SceneObject> owner) {
    if (owner) {
        for (const std::shared_ptr<TweenState>& tween : Services::Get<TweenRunner>().All()) {
            // The `&=` can only stop a tween, never revive one that has already stopped.
            tween->isRunning &= tween->owner != owner->GetGameObject();
        }
    }
}

void Tweens::CancelAll() {
    for (const std::shared_ptr<TweenState>& tween : Services::Get<TweenRunner>().All()) {
        tween->isRunning = false;
    }
}

}
