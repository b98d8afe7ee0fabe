/*
 * Plays one authored skeleton animation for each kind on track 0, without looping. Play sets the
 * track and raises the start, Update raises the progress, and the skeleton's Complete leads
 * through OnComplete to Stop and then to AnimationFinished. Init has to run before OnEnable, which
 * already uses the graphic that Init fetches.
 */
#include "Core/SimpleAnimations/SimpleSkeletonAnimationPlayer.h"

namespace Kestrane::Core::Runtime::inline SimpleAnimations {

KESTRANE_TYPE(SimpleSkeletonAnimationPlayer);

void SimpleSkeletonAnimationPlayer::Describe(Type<SimpleSkeletonAnimationPlayer>& type) {
    type.Is<BaseBehaviour, ISimpleAnimationPlayer, IInitable>()
        .Field("_showAnimation", &SimpleSkeletonAnimationPlayer::_showAnimation)
        .Field("_idleAnimation", &SimpleSkeletonAnimationPlayer::_idleAnimation)
        .Field("_hideAnimation", &SimpleSkeletonAnimationPlayer::_hideAnimation)
        .Method("Play", &SimpleSkeletonAnimationPlayer::Play)
        .Method("Stop", &SimpleSkeletonAnimationPlayer::Stop);
}

bool SimpleSkeletonAnimationPlayer::Play(SimpleAnimationType type) {
    // The kind is the index, so this order must follow the values of SimpleAnimationType; at
    // throws for a value beyond the three.
    const std::array names{&_showAnimation, &_hideAnimation, &_idleAnimation};
    _animation->GetState().SetAnimation(0, *names.at(static_cast<std::size_t>(type)), false);
    _isPlaying = true;
    _playingAnimationType = type;
    // Only the pose: an animation without length must not finish before it has started.
    _animation->ShowPose();
    AnimationStarted.Raise(type);
    return true;
}

void SimpleSkeletonAnimationPlayer::Stop() {
    // Its listeners ask whether it still plays.
    _isPlaying = false;
    if (_animation) {
        _animation->GetState().SetEmptyAnimation(0, 0);
    }
    AnimationStopped.Raise(_playingAnimationType);
}

void SimpleSkeletonAnimationPlayer::Init() {
    _animation = GetComponent<SkeletonGraphic>();
}

void SimpleSkeletonAnimationPlayer::OnEnable() {
    _animation->GetState().Complete += {this, &SimpleSkeletonAnimationPlayer::OnComplete};
    // Drops what the tracks still hold, so that an animation from before the enabling is not taken
    // for a play.
    _animation->GetState().ClearTracks();
}

void SimpleSkeletonAnimationPlayer::OnDisable() {
    Stop();
    if (_animation) {
        _animation->GetState().Complete -= {this, &SimpleSkeletonAnimationPlayer::OnComplete};
    }
}

void SimpleSkeletonAnimationPlayer::Update() {
    if (const std::shared_ptr<TrackEntry> entry = _isPlaying ? _animation->GetState().Current(0) : nullptr) {
        const float length = entry->AnimationEnd();
        // An animation without length counts as done, which also avoids dividing by zero. With a
        // length of 2 and a time of 0.5 the ratio is 0.25.
        AnimationUpdated.Raise(_playingAnimationType, length > 0 ? entry->AnimationTime() / length : 1);
    }
}

void SimpleSkeletonAnimationPlayer::OnComplete(TrackEntry& /*entry*/) {
    // Read before Stop, whose listeners may start another kind and so overwrite the field.
    const SimpleAnimationType type = _playingAnimationType;
    Stop();
    AnimationFinished.Raise(*this, type);
}

}
