/*
 * Describes the events of a track entry and sets up its clocks, which SkeletonState then moves.
 */
#include "Engine/Skeletons/TrackEntry.h"

#include "Engine/Types/Type.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(TrackEntry);

void TrackEntry::Describe(Type<TrackEntry>& type) {
    type.NamedEvent("Complete", &TrackEntry::Complete)
        .NamedEvent("Interrupt", &TrackEntry::Interrupt)
        .NamedEvent("End", &TrackEntry::End);
}

TrackEntry::TrackEntry(int trackIndex, std::shared_ptr<AnimationClip> animation, bool loop, float mixDuration)
    : _trackIndex(trackIndex), _animation(std::move(animation)), _loop(loop), _mixDuration(mixDuration) {}

void TrackEntry::SetTrackTime(float time) {
    // Moving both clocks makes the next report start here: after a jump from 0.2 to 0.8, nothing
    // between them is raised.
    _trackTime = _reportedTime = time;
}

}
