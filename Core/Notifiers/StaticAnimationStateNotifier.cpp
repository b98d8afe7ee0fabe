/*
 * Works out whether a skeleton's track 0 is at rest, and works it out again whenever a watched
 * animation event fires. Listeners are told only when the answer changes.
 */
#include "Core/Notifiers/StaticAnimationStateNotifier.h"

namespace Kestrane::Core::Runtime::inline Notifiers {

void StaticAnimationStateNotifier::Initialize(Ref<IHost> host) {
    _host = host;
    if (const Ref<Skeleton> skeleton = _host->AnimationStateComponent(); skeleton && skeleton->IsValid()) {
        Watch(skeleton->GetState().Start);
        Evaluate();
    }
}

void StaticAnimationStateNotifier::SetStatic(bool isStatic) {
    if (std::exchange(_isStatic, isStatic) != isStatic) {
        IsStaticChanged.Raise();
    }
}

void StaticAnimationStateNotifier::Evaluate() {
    if (!_host || !_host->IsValid()) {
        return;
    }
    const std::shared_ptr<TrackEntry> entry = _host->AnimationStateComponent()->GetState().Current(0);
    if (!entry || entry->Next()) {
        // An empty track is at rest; one with a queued entry is not, whatever the current entry
        // does.
        SetStatic(!entry);
        return;
    }
    // Either the animation has no length, and so is a single pose, or it has played through
    // without looping.
    const bool isResting =
        entry->AnimationEnd() == TrackEntry::AnimationStart() || (!entry->IsLooping() && entry->IsComplete());
    const bool isMixing = entry->MixingFrom() && entry->MixTime() < entry->MixDuration();
    Watch(entry->Complete);
    if (isMixing) {
        Watch(entry->MixingFrom()->End);
    }
    // A resting pose still moves while the previous animation fades out, say at 0.1 of a 0.2 mix.
    SetStatic(isResting && !isMixing);
}

void StaticAnimationStateNotifier::Watch(Event<TrackEntry&>& event) {
    // Never twice, however often the same entry is evaluated.
    event -= {this, &StaticAnimationStateNotifier::OnEntryChanged};
    event += {this, &StaticAnimationStateNotifier::OnEntryChanged};
}

}
