/*
 * Collects the skeletons once, then on request watches what each usable one plays on track 0 and
 * calls back when the last watched entry is done. Init has to come before the first wait, or there
 * are no skeletons to look at.
 */
#include "Core/Notifiers/SkeletonAnimationsFinishNotifier.h"

namespace Kestrane::Core::Runtime::inline Notifiers {

KESTRANE_TYPE(SkeletonAnimationsFinishNotifier, BaseBehaviour, IInitable, IDisposable);

void SkeletonAnimationsFinishNotifier::Init() {
    _allStateComponents = GetComponentsInChildren<Skeleton>(Inactive::Include);
}

void SkeletonAnimationsFinishNotifier::Dispose() {
    for (const Ref<TrackEntry>& entry : std::exchange(_playingEntries, {})) {
        if (entry) {
            StopWatching(*entry);
        }
    }
    // Callbacks still waiting are dropped without being called.
    _skeletonAnimationsFinished.Clear();
}

void SkeletonAnimationsFinishNotifier::WaitForAnimationsFinish(const Action<>& callback) {
    // Added before the check at the end, which may raise it at once. If entries from an earlier
    // wait are still playing, this callback waits for those too.
    _skeletonAnimationsFinished += callback;
    for (const Ref<Skeleton>& skeleton : _allStateComponents) {
        if (!skeleton || !skeleton->IsActiveAndEnabled() || !skeleton->IsValid()) {
            continue;
        }
        const std::shared_ptr<TrackEntry> entry = skeleton->GetState().Current(0);
        // An entry already watched is not subscribed to again by a second wait.
        if (entry && std::ranges::find(_playingEntries, Ref<TrackEntry>(entry)) == _playingEntries.end()) {
            _playingEntries.emplace_back(entry);
            entry->Complete += {this, &SkeletonAnimationsFinishNotifier::OnEntryFinished};
            entry->Interrupt += {this, &SkeletonAnimationsFinishNotifier::OnEntryFinished};
        }
    }
    CheckFinished();
}

void SkeletonAnimationsFinishNotifier::OnEntryFinished(TrackEntry& entry) {
    StopWatching(entry);
    std::erase(_playingEntries, Ref(&entry));
    CheckFinished();
}

void SkeletonAnimationsFinishNotifier::StopWatching(TrackEntry& entry) {
    entry.Complete -= {this, &SkeletonAnimationsFinishNotifier::OnEntryFinished};
    entry.Interrupt -= {this, &SkeletonAnimationsFinishNotifier::OnEntryFinished};
}

void SkeletonAnimationsFinishNotifier::CheckFinished() {
    if (_playingEntries.empty()) {
        // Emptied before raising, so a callback runs once, and one that starts another wait from
        // inside joins a new list.
        std::exchange(_skeletonAnimationsFinished, {}).Raise();
    }
}

}
