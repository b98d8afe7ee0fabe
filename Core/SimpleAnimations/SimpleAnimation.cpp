/*
 * Plays the clip of a requested kind and reports its start, progress, stop and finish through
 * events. Play ends the previous run, takes a ticket and starts the Follow routine, which counts
 * the time and ends in Finish. Listeners may call back into Play or Stop, so the ticket and
 * _owesStop are checked again after the start and progress events.
 */
#include "Core/SimpleAnimations/SimpleAnimation.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline SimpleAnimations {

KESTRANE_TYPE(SimpleAnimation);

void SimpleAnimation::Describe(Type<SimpleAnimation>& type) {
    type.Is<BaseBehaviour, ISimpleAnimationPlayer>()
        .Field("_animationClips", &SimpleAnimation::_animationClips)
        .Method("Play", &SimpleAnimation::Play)
        .Method("Stop", &SimpleAnimation::Stop)
        .Method("Skip", &SimpleAnimation::Skip);
}

bool SimpleAnimation::Play(SimpleAnimationType type) {
    if (!GetGameObject()->IsActiveInHierarchy()) {
        return false;
    }
    const std::shared_ptr<AnimationClip> clip = _animationClips[type];
    if (!clip) {
        return false;
    }
    Stop();
    // A listener of the stop may have deactivated the object.
    if (!GetGameObject()->IsActiveInHierarchy()) {
        return false;
    }
    // Whatever a listener of that stop has begun gives way too.
    Stop();

    const LatestRun::Ticket play = _plays.Begin();
    _playingAnimationType = type;
    // Set before the event, so that a listener calling Stop gets AnimationStopped raised for this
    // play.
    _owesStop = true;
    AnimationStarted.Raise(type);
    // A listener has stopped this play or begun another. It was announced all the same, so the
    // result is true.
    if (!_plays.IsLatest(play) || !_owesStop) {
        return true;
    }

    Player().AddClip(clip);
    if (Player().Play(clip->Name())) {
        // Cleared only now, so a Skip made earlier, even by a listener of AnimationStarted, does
        // not cut this play short.
        _skip = false;
        _routine = StartRoutine(Follow(type, clip, play));
    } else {
        // The player refused the clip, but the start was announced, so the stop and finish still
        // follow.
        Finish(type);
    }
    return true;
}

void SimpleAnimation::Stop() {
    _routine.Stop();
    // The flag is cleared before the event, so a Stop from within a listener does not report the
    // same play twice.
    if (std::exchange(_owesStop, false)) {
        AnimationStopped.Raise(_playingAnimationType);
    }
}

Routine SimpleAnimation::GetPlayEnumerator(SimpleAnimationType type) {
    if (Play(type)) {
        // Copied, because _routine is reassigned when another play begins.
        const RoutineHandle play = _routine;
        co_await play;
    }
}

float SimpleAnimation::GetAnimationDuration(SimpleAnimationType type) const {
    if (const std::shared_ptr<AnimationClip>& clip = _animationClips[type]) {
        return clip->Length();
    }
    Log::Warning(fmt::format("Can't determine clip length for {} animation in {} SimpleAnimator. Assign it first! "
                             "Return 0 seconds instead",
                             EnumName(type), Name()),
                 this);
    return 0;
}

void SimpleAnimation::OnEnable() {
    Player().SetEnabled(false);
    Player().SetEnabled(true);
}

void SimpleAnimation::OnDisable() {
    Stop();
}

ClipPlayer& SimpleAnimation::Player() {
    if (!_player) {
        _player = GetComponent<ClipPlayer>();
    }
    if (!_player) {
        _player = GetGameObject()->AddComponent<ClipPlayer>();
    }
    return *_player;
}

Routine SimpleAnimation::Follow(SimpleAnimationType type, std::shared_ptr<AnimationClip> clip, LatestRun::Ticket play) {
    const float length = clip->Length();
    for (float elapsed = 0, ratio = 0; !Math::Approximately(ratio, 1);) {
        co_await NextFrame();
        // A skip, or the loss of the player or the clip, still ends in Finish.
        if (_skip || !_player || !_player->FindClip(clip->Name())) {
            break;
        }
        // With a length of 0.5 and frames of 0.2, elapsed goes 0.2, 0.4, 0.5 and the ratio 0.4,
        // 0.8, 1. A zero length counts as complete after one frame, which avoids dividing by zero.
        elapsed = Math::Clamp(elapsed + FrameTime::DeltaTime(), 0.0F, length);
        ratio = length > 0 ? elapsed / length : 1;
        AnimationUpdated.Raise(type, ratio);
        // Returns without Finish, which would stop the play that a listener has just begun.
        if (!_plays.IsLatest(play) || !_owesStop) {
            co_return;
        }
    }
    Finish(type);
}

void SimpleAnimation::Finish(SimpleAnimationType type) {
    Stop();
    // Uses the parameter, since a play begun by a listener of the stop may have changed
    // _playingAnimationType.
    AnimationFinished.Raise(*this, type);
}

}
