#pragma once

#include "Engine/Animation/Pose.h"
#include "Engine/Skeletons/TrackEntry.h"

#include <deque>

namespace Kestrane::Engine {

class Skeleton;

/// What a skeleton is playing, on numbered tracks; a higher track overrides a lower one.
class SkeletonState {
public:
    explicit SkeletonState(Skeleton& skeleton) : _skeleton(&skeleton) {}

    /// Replaces what the track plays and has queued. Throws `ArgumentError` for an unknown name.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    /// Plays it after the track's last entry completes.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop);
    /// Blends back to the setup pose. It reports no completion.
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
    /// Ends every entry, and leaves the bones where they are.
    void ClearTracks();

    /// Null if the track is empty.
    std::shared_ptr<TrackEntry> Current(int track) const;
    int TrackCount() const { return static_cast<int>(_tracks.size()); }

    // For every entry, after the entry's own event.
    Event<TrackEntry&> Start;
    Event<TrackEntry&> Complete;
    Event<TrackEntry&> End;
    /// An animation has passed one of its named events.
    Event<TrackEntry&, const std::string&> UserEvent;

private:
    friend class Skeleton;

    struct Track {
        std::shared_ptr<TrackEntry> entry;
        Pose pose;
    };

    std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop) const;
    void Begin(const std::shared_ptr<TrackEntry>& entry);
    void EndEntry(const std::shared_ptr<TrackEntry>& entry);
    /// Moves the clocks and raises the events; then `Apply` moves the bones.
    void Advance(float seconds);
    void Report(const std::shared_ptr<TrackEntry>& entry);
    void Apply();
    void RestorePose();
    bool IsBusy() const;

    Skeleton* _skeleton;
    std::shared_ptr<AnimationClip> _empty;
    /// Handlers may add tracks while one is in use.
    std::deque<Track> _tracks;
};

}
