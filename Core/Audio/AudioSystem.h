#pragma once

#include "Core/Audio/AudioMixerExposedParameter.h"
#include "Core/Audio/AudioSystemGroup.h"
#include "Core/Core.h"
#include "Core/Synchronization/ISynchronizable.h"

namespace Kestrane::Core::Runtime::inline Saves {
class SaveGroup;
}

namespace Kestrane::Core::Runtime::inline Audio {

/// Knows every sound that is playing, applies its group's rules, and saves the volume settings.
class AudioSystem final : public BaseBehaviour,
                          public ISynchronizable,
                          public virtual IInitable,
                          public virtual IInjectable {
public:
    static void Describe(Type<AudioSystem>& type);

    void Play(Ref<AudioSource> source);
    void Stop(Ref<AudioSource> source);

    void Sync(State& state) override;
    void Init() override;
    void InjectDependencies(DependencyContainer& container) override;

private:
    /// The group is remembered, since the source may be re-routed or gone by the time it leaves.
    struct PlayingSource {
        Ref<AudioSource> source;
        Ref<AudioSystemGroup> group;
    };

    void Update() override;
    void Remove(Ref<AudioSource> source);
    Ref<AudioSystemGroup> FindGroup(const AudioSource& source) const;
    void ApplySnapshots(const AudioSystemGroup& changed) const;

    std::vector<std::shared_ptr<AudioMixerExposedParameter>> _savedParameters;
    std::vector<Ref<AudioSystemGroup>> _groups;
    std::shared_ptr<AudioMixerSnapshot> _defaultSnapshot;
    float _defaultTransitionDuration = 0;

    Ref<SaveGroup> _settingsSaveManager;
    std::vector<PlayingSource> _playingSources;
};

}
