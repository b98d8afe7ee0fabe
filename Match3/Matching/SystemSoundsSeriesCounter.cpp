/*
 * Plays a sound for matches performed while the field is unstable, and moves through the sound
 * list as they add up. Enabling subscribes to the match system and to both field events:
 * destabilizing opens a series, stabilizing closes it and resets the counter. A match on a stable
 * field neither sounds nor counts. Injection must come before enabling, which uses the
 * stabilization system unchecked.
 */
#include "Match3/Matching/SystemSoundsSeriesCounter.h"

#include "Core/Audio/AudioSourceProvider.h"
#include "Core/Audio/AudioSystemPlayer.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/Matching/MatchSystem.h"

namespace Kestrane::Match3::Runtime::inline Matching {

KESTRANE_TYPE(SystemSoundsSeriesCounter);

void SystemSoundsSeriesCounter::Describe(Type<SystemSoundsSeriesCounter>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_audioSourceProvider", &SystemSoundsSeriesCounter::_audioSourceProvider)
        .Field("_stabilizationOrder", &SystemSoundsSeriesCounter::_stabilizationOrder);
}

void SystemSoundsSeriesCounter::InjectDependencies(DependencyContainer& container) {
    _stabilizationSystem = container.Resolve<FieldStabilizationSystem>();
}

void SystemSoundsSeriesCounter::OnEnable() {
    GetComponent<MatchSystem>()->MatchPerformed += {this, &SystemSoundsSeriesCounter::OnMatchPerformed};
    _stabilizationSystem->FieldDestabilized += {this, &SystemSoundsSeriesCounter::OnFieldDestabilized};
    _stabilizationSystem->AddStabilizationHandler({this, &SystemSoundsSeriesCounter::OnFieldStabilized},
                                                  _stabilizationOrder);
}

// Each source is tested first, so disabling still works when one of them is already gone.
void SystemSoundsSeriesCounter::OnDisable() {
    if (const Ref<MatchSystem> matchSystem = GetComponent<MatchSystem>()) {
        matchSystem->MatchPerformed -= {this, &SystemSoundsSeriesCounter::OnMatchPerformed};
    }
    if (_stabilizationSystem) {
        _stabilizationSystem->FieldDestabilized -= {this, &SystemSoundsSeriesCounter::OnFieldDestabilized};
        _stabilizationSystem->RemoveStabilizationHandler({this, &SystemSoundsSeriesCounter::OnFieldStabilized});
    }
}

void SystemSoundsSeriesCounter::OnFieldStabilized() {
    _countIndexAudioTrack = 0;
    _isStable = true;
}

void SystemSoundsSeriesCounter::OnMatchPerformed(const MatchPtr& match) {
    if (_isStable) {
        return;
    }
    // The first two matches of a series share the first sound, and the last sound repeats once the list runs out.
    const int sourceCount = _audioSourceProvider ? _audioSourceProvider->Count() : 0;
    // Other kinds of match stay silent but still advance the counter below. The count must be
    // above 0, as the clamp needs an upper bound of at least 1.
    if (std::dynamic_pointer_cast<MatchCommon>(match) && sourceCount > 0) {
        // With 3 sounds, counter values 0, 1, 2, 3, 4 give the indexes 0, 0, 1, 2, 2.
        const int index = std::clamp(_countIndexAudioTrack, 1, sourceCount) - 1;
        GetComponent<AudioSystemPlayer>()->Play(_audioSourceProvider->ElementAt(index));
    }
    ++_countIndexAudioTrack;
}

}
