#pragma once

#include "Engine/Animation/AnimationClip.h"

namespace Kestrane::Engine {

/// One play of one animation on a track of a skeleton.
class TrackEntry final : public Object {
public:
    static void Describe(Type<TrackEntry>& type);

    TrackEntry(int trackIndex, std::shared_ptr<AnimationClip> animation, bool loop, float mixDuration);

    int TrackIndex() const { return _trackIndex; }
    const std::string& AnimationName() const { return _animation->Name(); }
    bool IsLooping() const { return _loop; }

    static float AnimationStart() { return 0; }
    float AnimationEnd() const { return _animation->Length(); }
    /// The track time, wrapped or held to lie within the animation.
    float AnimationTime() const { return _animation->TimeAt(_trackTime, _loop); }
    float TrackTime() const { return static_cast<float>(_trackTime); }
    /// The events on the way are skipped.
    void SetTrackTime(float time);
    /// It has been played through at least once.
    bool IsComplete() const { return _trackTime >= AnimationEnd(); }

    /// The entry that it is blending out, if any.
    const std::shared_ptr<TrackEntry>& MixingFrom() const { return _mixingFrom; }
    float MixTime() const { return _mixTime; }
    float MixDuration() const { return _mixDuration; }
    void SetMixDuration(float seconds) { _mixDuration = seconds; }
    /// The entry that is queued after it, if any.
    const std::shared_ptr<TrackEntry>& Next() const { return _next; }

    /// At its end, and at the end of every loop.
    Event<TrackEntry&> Complete;
    /// Another entry has taken its track.
    Event<TrackEntry&> Interrupt;
    /// It no longer counts at all: it has been blended out or cleared.
    Event<TrackEntry&> End;

private:
    friend class SkeletonState;

    int _trackIndex;
    std::shared_ptr<AnimationClip> _animation;
    bool _loop;
    float _mixDuration;
    float _mixTime = 0;
    double _trackTime = 0;
    /// Up to where its events and completions have been reported.
    double _reportedTime = -1;
    std::shared_ptr<TrackEntry> _mixingFrom;
    std::shared_ptr<TrackEntry> _next;
};

}
