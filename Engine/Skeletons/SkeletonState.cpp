/*
 * Plays clips on numbered tracks and raises events as they start, pass named points, complete and
 * end. A track holds one current entry, which links to the entry it is blending out through
 * _mixingFrom and to the queued one through _next. Every new current entry goes through Begin,
 * whether set directly or taken from the queue by Report. Advance moves the clocks and raises
 * events, and Apply then poses the bones from those clocks.
 */
#include "Engine/Skeletons/SkeletonState.h"

#include "Engine/Base/Log.h"
#include "Engine/Skeletons/Skeleton.h"

#include <fmt/format.h>

#include <algorithm>

namespace Kestrane::Engine {

namespace {

/// How often an entry has reached its end after that long.
int CompletionsAt(const TrackEntry& entry, double time) {
    if (time < entry.AnimationEnd()) {
        return 0;
    }
    // With a length of 2, time 5 gives 2 for a looping entry and 1 for any other. The length check
    // keeps a looping clip of length 0 out of the division.
    return entry.IsLooping() && entry.AnimationEnd() > 0 ? static_cast<int>(time / entry.AnimationEnd()) : 1;
}

}

std::shared_ptr<TrackEntry> SkeletonState::SetAnimation(int track, std::string_view name, bool loop) {
    // An unknown name throws here, before Begin touches the track, so what was playing goes on.
    std::shared_ptr<TrackEntry> entry = MakeEntry(track, name, loop);
    Begin(entry);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonState::AddAnimation(int track, std::string_view name, bool loop) {
    std::shared_ptr<TrackEntry> last = Current(track);
    if (!last) {
        return SetAnimation(track, name, loop);
    }
    while (last->_next) {
        last = last->_next;
    }
    _skeleton->Wake();
    return last->_next = MakeEntry(track, name, loop);
}

// An entry's reported time is -1 at first. For a clip of length 0 that counts as 0 completions and
// time 0 as 1, which would raise Complete; starting at 0 gives 1 both times.
std::shared_ptr<TrackEntry> SkeletonState::SetEmptyAnimation(int track, float mixDuration) {
    if (!_empty) {
        _empty = std::make_shared<AnimationClip>();
    }
    auto entry = std::make_shared<TrackEntry>(track, _empty, false, mixDuration);
    // Its end counts as reported already.
    entry->SetTrackTime(0);
    Begin(entry);
    return entry;
}

void SkeletonState::ClearTracks() {
    for (int track = 0; track < TrackCount(); ++track) {
        // The track is emptied before the events go out, so an End handler finds no current entry
        // there.
        EndEntry(std::exchange(_tracks[track].entry, nullptr));
    }
}

std::shared_ptr<TrackEntry> SkeletonState::Current(int track) const {
    return track >= 0 && track < TrackCount() ? _tracks[track].entry : nullptr;
}

std::shared_ptr<TrackEntry> SkeletonState::MakeEntry(int track, std::string_view name, bool loop) const {
    std::shared_ptr<AnimationClip> animation = Required(_skeleton->_data).FindAnimation(name);
    if (!animation) {
        throw ArgumentError(fmt::format("{} has no animation '{}'.", _skeleton->ToString(), name), "name");
    }
    return std::make_shared<TrackEntry>(track, std::move(animation), loop, _skeleton->_defaultMix);
}

void SkeletonState::Begin(const std::shared_ptr<TrackEntry>& entry) {
    if (entry->_trackIndex < 0) {
        throw ArgumentOutOfRangeError("track");
    }
    _tracks.resize(std::max(TrackCount(), entry->_trackIndex + 1));
    Track& track = _tracks[entry->_trackIndex];
    const std::shared_ptr<TrackEntry> previous = std::exchange(track.entry, entry);
    entry->_mixingFrom = previous;
    _skeleton->RemoveTint();
    track.pose.Begin(*_skeleton->GetTransform(), entry->_animation, Pose::Leftovers::Restore);
    _skeleton->ApplyTint();
    _skeleton->Wake();

    if (previous) {
        previous->_next = nullptr;
        previous->Interrupt.Raise(*previous);
        // Blending goes one level deep: if C takes over while B is still blending out A, A ends
        // now and C blends from B.
        EndEntry(std::exchange(previous->_mixingFrom, nullptr));
    }
    Start.Raise(*entry);
}

void SkeletonState::EndEntry(const std::shared_ptr<TrackEntry>& entry) {
    if (entry) {
        // The entry being blended out ends before the one that replaced it.
        EndEntry(std::exchange(entry->_mixingFrom, nullptr));
        entry->End.Raise(*entry);
        End.Raise(*entry);
    }
}

void SkeletonState::Advance(float seconds) {
    for (int track = 0; track < TrackCount(); ++track) {
        const std::shared_ptr<TrackEntry> entry = Current(track);
        if (!entry) {
            continue;
        }
        entry->_trackTime += seconds;
        entry->_mixTime += seconds;
        if (entry->_mixTime >= entry->_mixDuration) {
            EndEntry(std::exchange(entry->_mixingFrom, nullptr));
        }
        Report(entry);
    }
}

void SkeletonState::Report(const std::shared_ptr<TrackEntry>& entry) {
    const double to = entry->_trackTime;
    // Stored before any event is raised, so a handler's call to SetTrackTime is not overwritten
    // afterwards.
    const double from = std::exchange(entry->_reportedTime, to);
    for (const ClipEvent* event : entry->_animation->EventsBetween(from, to, entry->_loop)) {
        UserEvent.Raise(*entry, event->name);
    }
    const bool hasCompleted = CompletionsAt(*entry, to) > CompletionsAt(*entry, from);
    if (hasCompleted) {
        entry->Complete.Raise(*entry);
        Complete.Raise(*entry);
    }
    // A handler may have replaced the entry, so it must still be current. A looping entry gives
    // way only as it crosses a loop end: with length 1 and a follower queued at 2.4, the follower
    // begins once 3 is reached.
    if (entry->_next && Current(entry->_trackIndex) == entry && (entry->_loop ? hasCompleted : entry->IsComplete())) {
        Begin(std::exchange(entry->_next, nullptr));
    }
}

void SkeletonState::Apply() {
    for (int track = 0; track < TrackCount(); ++track) {
        if (const std::shared_ptr<TrackEntry> entry = Current(track)) {
            // The weight rises to 1: 0.1 into a mix of 0.4 gives 0.25. The comparison also keeps a
            // duration of 0 out of the division.
            const bool isMixing = entry->_mixingFrom && entry->_mixTime < entry->_mixDuration;
            _tracks[track].pose.Apply(entry->AnimationTime(), isMixing ? entry->_mixTime / entry->_mixDuration : 1);
        }
    }
}

void SkeletonState::RestorePose() {
    // Poses are undone from the top track down, the reverse of the order in Apply, and begun again
    // from the bottom up.
    for (int track = TrackCount() - 1; track >= 0; --track) {
        _tracks[track].pose.Restore();
    }
    for (Track& track : _tracks) {
        if (track.entry) {
            track.pose.Begin(*_skeleton->GetTransform(), track.entry->_animation, Pose::Leftovers::Restore);
        }
    }
}

bool SkeletonState::IsBusy() const {
    return std::ranges::any_of(_tracks, [](const Track& track) {
        const TrackEntry* entry = track.entry.get();
        return entry && (!entry->IsComplete() || entry->_mixingFrom || entry->_next ||
                         (entry->_loop && entry->AnimationEnd() > 0));
    });
}

}
