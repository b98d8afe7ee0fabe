#pragma once

#include "Core/Core.h"
#include "Match3/Matching/Match.h"

namespace Kestrane::Core::Runtime::inline Audio {
class AudioSourceProvider;
}
namespace Kestrane::Match3::Runtime::inline FieldStabilization {
class FieldStabilizationOrder;
class FieldStabilizationSystem;
}

namespace Kestrane::Match3::Runtime::inline Matching {

/// Plays a rising series of sounds for the matches of one cascade. It sits beside the match system and an audio player.
class SystemSoundsSeriesCounter final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<SystemSoundsSeriesCounter>& type);

    void InjectDependencies(DependencyContainer& container) override;

    /// The matches since the board was last at rest.
    int CountIndexAudioTrack() const { return _countIndexAudioTrack; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldDestabilized() { _isStable = false; }
    void OnFieldStabilized();
    void OnMatchPerformed(const MatchPtr& match);

    Ref<AudioSourceProvider> _audioSourceProvider;
    std::shared_ptr<FieldStabilizationOrder> _stabilizationOrder;
    Ref<FieldStabilizationSystem> _stabilizationSystem;
    bool _isStable = false;
    int _countIndexAudioTrack = 0;
};

}
