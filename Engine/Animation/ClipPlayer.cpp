/*
 * Runs one clip at a time on its own clock and writes it to the objects through a pose. Begin
 * starts every play: it sets the running clip, resets the clock and shows the first frame. Step
 * then moves the clock, applies the pose, sends the events that were passed and, at the end of the
 * clip, goes on to the queue. A null _playing means idle, and an event may change it in mid-step.
 */
#include "Engine/Animation/ClipPlayer.h"

#include "Engine/Types/Type.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(ClipPlayer);

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Is<Animated>()
        .Field("_clip", &ClipPlayer::_clip)
        .Field("_clips", &ClipPlayer::_clips)
        .Field("_playOnEnable", &ClipPlayer::_playOnEnable)
        .Method("Play", static_cast<bool (ClipPlayer::*)()>(&ClipPlayer::Play))
        .Method("Play", static_cast<bool (ClipPlayer::*)(const std::string&)>(&ClipPlayer::Play))
        .Method("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::AddClip(const std::shared_ptr<AnimationClip>& clip) {
    RemoveClip(Required(clip).Name());
    _clips.push_back(clip);
}

void ClipPlayer::RemoveClip(std::string_view name) {
    std::erase_if(_clips, [name](const auto& clip) { return clip && clip->Name() == name; });
}

std::shared_ptr<AnimationClip> ClipPlayer::FindClip(std::string_view name) const {
    for (const std::shared_ptr<AnimationClip>& clip : _clips) {
        if (clip && clip->Name() == name) {
            return clip;
        }
    }
    // The default clip is only a fallback: a listed clip of the same name goes first.
    return _clip && _clip->Name() == name ? _clip : nullptr;
}

bool ClipPlayer::Play() {
    _queue.clear();
    return Begin(_clip);
}

bool ClipPlayer::Play(const std::string& name) {
    _queue.clear();
    return Begin(FindClip(name));
}

void ClipPlayer::PlayQueued(const std::string& name) {
    if (!_playing) {
        Play(name);
    } else if (std::shared_ptr<AnimationClip> clip = FindClip(name)) {
        _queue.push_back(std::move(clip));
    }
}

void ClipPlayer::Stop() {
    _playing = nullptr;
    _queue.clear();
}

void ClipPlayer::Rewind() {
    // Time() reads this as 0, but the next step's span of events starts at -1, so an event at
    // second 0 lies inside it.
    _time = -1;
}

void ClipPlayer::OnEnable() {
    if (_playing) {
        Wake();
    } else if (_playOnEnable) {
        Play();
    }
}

void ClipPlayer::OnDisable() {
    // If the object is still active, only the player was disabled, and the clip is kept for
    // OnEnable to resume.
    if (!GetGameObject()->IsActiveInHierarchy()) {
        Stop();
    }
}

bool ClipPlayer::Begin(std::shared_ptr<AnimationClip> clip) {
    if (!clip || !IsEnabled()) {
        return false;
    }
    _playing = std::move(clip);
    Rewind();
    Wake();
    _pose.Begin(*GetTransform(), _playing, Pose::Leftovers::Keep);
    _pose.Apply(0);
    return true;
}

bool ClipPlayer::Step(float seconds) {
    // Holds the clip through the step, since an event may replace _playing while the events are
    // still being walked.
    const std::shared_ptr<AnimationClip> clip = _playing;
    if (!clip) {
        return false;
    }
    const double from = std::exchange(_time, Time() + seconds);
    const double to = _time;
    _pose.Apply(clip->TimeAt(to, clip->IsLooping()));
    for (const ClipEvent* event : clip->EventsBetween(from, to, clip->IsLooping())) {
        Pose::Send(*GetTransform(), *event);
    }
    // An event may have begun another play.
    if (_playing && !_playing->IsLooping() && _time >= _playing->Length()) {
        _playing = nullptr;
        // The time past the end is dropped: the next clip starts at 0.
        if (!_queue.empty()) {
            std::shared_ptr<AnimationClip> next = _queue.front();
            _queue.erase(_queue.begin());
            Begin(std::move(next));
        }
    }
    return IsPlaying();
}

}
