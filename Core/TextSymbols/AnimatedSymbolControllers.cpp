/*
 * Moves a symbol in and out, either by playing animation clips or by interpolating its local
 * transform along curves. The base class finds the symbol on its own object in Awake, and the
 * curve controller reads that symbol's AbsoluteValue to choose its target. Showing and hiding by
 * curves both go through Begin, which replaces the running glide, so the two do not compete for
 * the transform.
 */
#include "Core/TextSymbols/AnimatedSymbolControllers.h"

namespace Kestrane::Core::Runtime::inline TextSymbols {

void AnimatedSymbolController::Describe(Type<AnimatedSymbolController>& type) {
    type.Is<BaseBehaviour>();
}

void AnimatedSymbolController::Awake() {
    _symbol = GetComponent<AnimatedSymbol>();
}

KESTRANE_TYPE(AnimatedSymbolAnimationController);

void AnimatedSymbolAnimationController::Describe(Type<AnimatedSymbolAnimationController>& type) {
    using Self = AnimatedSymbolAnimationController;
    type.Is<AnimatedSymbolController>()
        .Field("_animation", &Self::_animation)
        .Field("_showAnimation", &Self::_showAnimation)
        .Field("_idleAnimation", &Self::_idleAnimation)
        .Field("_hideAnimation", &Self::_hideAnimation);
}

void AnimatedSymbolAnimationController::Show() {
    // The idle clip is required as well, so without it the showing clip does not play either.
    if (_animation && _showAnimation && _idleAnimation) {
        _animation->Play(_showAnimation->Name());
        _animation->PlayQueued(_idleAnimation->Name());
    }
}

void AnimatedSymbolAnimationController::Hide() {
    if (_animation && _hideAnimation) {
        _animation->Play(_hideAnimation->Name());
    }
}

void AnimatedSymbolAnimationController::Awake() {
    // This override replaces the base one, which has to be called for Symbol() to be set.
    AnimatedSymbolController::Awake();
    if (_animation && _showAnimation && _idleAnimation && _hideAnimation) {
        _animation->Rewind();
        // Show and Hide ask for clips by name, so the player is given them beforehand.
        for (const std::shared_ptr<AnimationClip>& clip : {_showAnimation, _idleAnimation, _hideAnimation}) {
            _animation->AddClip(clip);
        }
    }
}

void AnimatedSymbolCurveController::Curve3::Describe(Type<Curve3>& type) {
    type.Field("X", &Curve3::x).Field("Y", &Curve3::y).Field("Z", &Curve3::z);
}

void AnimatedSymbolCurveController::TransformData::Describe(Type<TransformData>& type) {
    type.Field("IsActive", &TransformData::isActive)
        .Field("Position", &TransformData::position)
        .Field("Rotation", &TransformData::rotation)
        .Field("PositioningProcess", &TransformData::positioningProcess)
        .Field("RotatingProcess", &TransformData::rotatingProcess)
        .Field("Duration", &TransformData::duration);
}

KESTRANE_TYPE(AnimatedSymbolCurveController);

void AnimatedSymbolCurveController::Describe(Type<AnimatedSymbolCurveController>& type) {
    type.Is<AnimatedSymbolController>()
        .Field("_showData", &AnimatedSymbolCurveController::_showData)
        .Field("_hideData", &AnimatedSymbolCurveController::_hideData);
}

void AnimatedSymbolCurveController::Begin(const TransformData& data) {
    // The old glide stops before isActive is looked at, so even an inactive Hide ends a Show under
    // way and leaves the symbol where it had got to.
    _routine.Stop();
    if (data.isActive) {
        _routine = StartRoutine(Glide(data));
    }
}

// The data comes by value because the routine lives across frames and must not depend on the
// caller's object.
Routine AnimatedSymbolCurveController::Glide(TransformData data) {
    const Ref<Transform> transform = GetTransform();
    const Quaternion startRotation = transform->LocalRotation();
    const Vector3 startPosition = transform->LocalPosition();
    // The curves give degrees for each axis. Both targets are looked up once and stay fixed for
    // the whole glide.
    const Quaternion rotation(glm::radians(data.rotation.Evaluate(Symbol()->AbsoluteValue())));
    const Vector3 position = data.position.Evaluate(Symbol()->AbsoluteValue());

    for (float timer = 0; timer < data.duration;) {
        // Starts at 0 and stays below 1: a duration of 0.5 with frames of 0.2 gives 0, 0.4 and
        // 0.8.
        const float ratio = timer / data.duration;
        transform->SetLocalRotation(
            glm::slerp(startRotation, rotation, Math::Clamp01(data.rotatingProcess.Evaluate(ratio))));
        transform->SetLocalPosition(Math::Lerp(startPosition, position, data.positioningProcess.Evaluate(ratio)));
        timer += FrameTime::DeltaTime();
        co_await NextFrame();
    }
    // The loop ends short of ratio 1, so the exact target is set here. With a duration of 0 the
    // loop is skipped and this is the whole move.
    transform->SetLocalRotation(rotation);
    transform->SetLocalPosition(position);
}

}
