/*
 * Connects a skeleton's animation state to callbacks authored by name. Start finds the skeleton
 * and subscribes, and OnDestroy unsubscribes. In between, each user event, animation start and
 * animation end is compared with the authored entries, and those that match are called in list
 * order while the component is enabled.
 */
#include "Core/SkeletonHelpers/SkeletonEventsTrigger.h"

namespace Kestrane::Core::Runtime::inline SkeletonHelpers {

void SkeletonEventsTrigger::EventEntry::Describe(Type<EventEntry>& type) {
    type.Field("_skeletonEventName", &EventEntry::skeletonEventName)
        .Field("_occuredCallback", &EventEntry::occuredCallback);
}

void SkeletonEventsTrigger::AnimationEntry::Describe(Type<AnimationEntry>& type) {
    type.Field("_skeletonAnimationName", &AnimationEntry::skeletonAnimationName)
        .Field("_startedCallback", &AnimationEntry::startedCallback)
        .Field("_endedCallback", &AnimationEntry::endedCallback);
}

KESTRANE_TYPE(SkeletonEventsTrigger);

void SkeletonEventsTrigger::Describe(Type<SkeletonEventsTrigger>& type) {
    type.Is<BaseBehaviour>()
        .Field("_events", &SkeletonEventsTrigger::_events)
        .Field("_animations", &SkeletonEventsTrigger::_animations);
}

void SkeletonEventsTrigger::Start() {
    _skeleton = GetComponent<Skeleton>();
    // Without a skeleton the component removes itself. _skeleton stays null, so OnDestroy has
    // nothing to undo.
    if (!_skeleton) {
        Log::Error("A SkeletonEventsTrigger needs a Skeleton on its object.", this);
        Destroy();
        return;
    }
    // These subscriptions last until destruction and not just while enabled, which is why the
    // handlers test IsEnabled.
    _skeleton->GetState().UserEvent += {this, &SkeletonEventsTrigger::OnUserEvent};
    _skeleton->GetState().Start += {this, &SkeletonEventsTrigger::OnEntryStart};
    _skeleton->GetState().End += {this, &SkeletonEventsTrigger::OnEntryEnd};
}

void SkeletonEventsTrigger::OnDestroy() {
    if (_skeleton) {
        _skeleton->GetState().UserEvent -= {this, &SkeletonEventsTrigger::OnUserEvent};
        _skeleton->GetState().Start -= {this, &SkeletonEventsTrigger::OnEntryStart};
        _skeleton->GetState().End -= {this, &SkeletonEventsTrigger::OnEntryEnd};
    }
}

void SkeletonEventsTrigger::OnUserEvent(TrackEntry& /*entry*/, const std::string& name) {
    for (const EventEntry& event : _events) {
        // Tested for each entry and not once before the loop, because a callback may disable this
        // component and the later entries must then stay silent.
        if (IsEnabled() && event.skeletonEventName == name) {
            event.occuredCallback.Raise();
        }
    }
}

void SkeletonEventsTrigger::OnEntryStart(TrackEntry& entry) {
    Raise(entry, &AnimationEntry::startedCallback);
}

void SkeletonEventsTrigger::OnEntryEnd(TrackEntry& entry) {
    Raise(entry, &AnimationEntry::endedCallback);
}

// The member pointer picks the list to raise, so start and end share one search. If two entries
// name the same animation, both are called.
void SkeletonEventsTrigger::Raise(const TrackEntry& entry, CallList<> AnimationEntry::*callback) {
    for (const AnimationEntry& animation : _animations) {
        if (IsEnabled() && animation.skeletonAnimationName == entry.AnimationName()) {
            (animation.*callback).Raise();
        }
    }
}

}
