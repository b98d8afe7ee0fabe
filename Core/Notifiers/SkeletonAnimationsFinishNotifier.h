#pragma once

#include "Core/Core.h"
#include "Engine/Skeletons/Skeleton.h"

namespace Kestrane::Core::Runtime::inline Notifiers {

/// Calls back when what the skeletons on and below its object are playing has completed or been interrupted.
class SkeletonAnimationsFinishNotifier final : public BaseBehaviour,
                                               public virtual IInitable,
                                               public virtual IDisposable {
public:
    void Init() override;
    void Dispose() override;

    /// At once if none is playing. A looping animation counts until the end of its current loop.
    void WaitForAnimationsFinish(const Action<>& callback);

private:
    void OnEntryFinished(TrackEntry& entry);
    void StopWatching(TrackEntry& entry);
    void CheckFinished();

    std::vector<Ref<Skeleton>> _allStateComponents;
    std::vector<Ref<TrackEntry>> _playingEntries;
    Event<> _skeletonAnimationsFinished;
};

}
