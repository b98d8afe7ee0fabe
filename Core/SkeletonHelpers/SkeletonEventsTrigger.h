/*
 * Declares the component and its two kinds of authored entries. One ties an event name to a
 * callback, the other ties an animation name to one callback for its start and one for its end.
 */
#pragma once

#include "Core/Base/BaseBehaviour.h"
#include "Engine/Skeletons/Skeleton.h"

namespace Kestrane::Core::Runtime::inline SkeletonHelpers {

/// Makes authored calls on the events of its object's skeleton, and when its animations start and end.
class SkeletonEventsTrigger final : public BaseBehaviour {
public:
    struct EventEntry {
        static void Describe(Type<EventEntry>& type);

        std::string skeletonEventName;
        CallList<> occuredCallback;
    };

    struct AnimationEntry {
        static void Describe(Type<AnimationEntry>& type);

        std::string skeletonAnimationName;
        CallList<> startedCallback;
        CallList<> endedCallback;
    };

    static void Describe(Type<SkeletonEventsTrigger>& type);

private:
    void Start() override;
    void OnDestroy() override;
    void OnUserEvent(TrackEntry& entry, const std::string& name);
    void OnEntryStart(TrackEntry& entry);
    void OnEntryEnd(TrackEntry& entry);
    // Takes a pointer to startedCallback or endedCallback and raises that list on each matching
    // entry.
    void Raise(const TrackEntry& entry, CallList<> AnimationEntry::*callback);

    std::vector<EventEntry> _events;
    std::vector<AnimationEntry> _animations;
    // Null until Start has run, and afterwards too if the object has no skeleton.
    Ref<Skeleton> _skeleton;
};

}
