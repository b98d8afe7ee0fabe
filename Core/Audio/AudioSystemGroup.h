#pragma once

#include "Core/Base/BaseBehaviour.h"
#include "Engine/Audio/AudioSource.h"

namespace Kestrane::Core::Runtime::inline Audio {

/// The rules for one mixer group: how many of its sources are heard at once, and a snapshot that each of them blends
/// in.
class AudioSystemGroup final : public BaseBehaviour {
public:
    static void Describe(Type<AudioSystemGroup>& type);

    const std::shared_ptr<AudioMixerGroup>& TargetAudioGroup() const { return _targetAudioGroup; }

private:
    friend class AudioSystem;

    void Add(const Ref<AudioSource>& source);
    void Remove(const Ref<AudioSource>& source);
    /// The oldest sources are the ones that are heard.
    void UpdateMuting();

    std::shared_ptr<AudioMixerGroup> _targetAudioGroup;
    /// 0 or less is no limit.
    int _maxAvailableSources = 0;
    std::shared_ptr<AudioMixerSnapshot> _snapshot;
    float _weight = 1;
    float _transitionDuration = 0;

    std::vector<Ref<AudioSource>> _appliedSources;
};

}
