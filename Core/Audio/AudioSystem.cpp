/*
 * Keeps a list of playing sources, each with the group it was matched to when it started. Play and
 * Stop add and remove entries, and Update sweeps out sounds that ended by themselves or whose
 * source is gone. When an entry with a group comes or goes, the group mutes its sources anew, and
 * the mixer is then blended from the snapshots of everything still listed. Separately, Init
 * registers the system with the settings save group, so InjectDependencies must have run before
 * it.
 */
#include "Core/Audio/AudioSystem.h"

#include "Core/Saves/SaveGroup.h"

namespace Kestrane::Core::Runtime::inline Audio {

KESTRANE_TYPE(AudioSystem);

void AudioSystem::Describe(Type<AudioSystem>& type) {
    type.Is<BaseBehaviour, ISynchronizable, IInitable, IInjectable>()
        .Field("_savedParameters", &AudioSystem::_savedParameters)
        .Field("_groups", &AudioSystem::_groups)
        .Field("_defaultSnapshot", &AudioSystem::_defaultSnapshot)
        .Field("_defaultTransitionDuration", &AudioSystem::_defaultTransitionDuration);
}

void AudioSystem::Play(Ref<AudioSource> source) {
    if (!source) {
        return;
    }
    source->Play();
    // A source that is already listed has only been started again; a second entry would count its
    // snapshot twice.
    if (std::ranges::count(_playingSources, source, &PlayingSource::source) > 0) {
        return;
    }
    const Ref<AudioSystemGroup> group = FindGroup(*source);
    _playingSources.push_back({source, group});
    if (group) {
        group->Add(source);
        ApplySnapshots(*group);
    }
}

void AudioSystem::Stop(Ref<AudioSource> source) {
    if (source) {
        source->Stop();
        Remove(source);
    }
}

void AudioSystem::Sync(State& state) {
    for (const std::shared_ptr<AudioMixerExposedParameter>& parameter : _savedParameters) {
        float value = Required(parameter).NormalizedValue();
        state.SyncFloat(parameter->ExposedParameterName(), value);
        parameter->SetNormalizedValue(value);
    }
}

void AudioSystem::Init() {
    _settingsSaveManager->RegisterSynchronizable("AudioSystem", this);
}

void AudioSystem::InjectDependencies(DependencyContainer& container) {
    _settingsSaveManager = container.Resolve<SaveGroup>("Settings");
}

void AudioSystem::Update() {
    // Walks backwards because Remove erases from this list: of entries 0, 1 and 2, erasing 1 moves
    // 2 into its place, and 2 has already been checked.
    for (std::size_t index = _playingSources.size(); index-- > 0;) {
        if (const Ref<AudioSource> source = _playingSources[index].source; !source || !source->IsPlaying()) {
            Remove(source);
        }
    }
}

void AudioSystem::Remove(Ref<AudioSource> source) {
    const auto found = std::ranges::find(_playingSources, source, &PlayingSource::source);
    if (found == _playingSources.end()) {
        return;
    }
    // Copied out first, as the erase invalidates found.
    const Ref<AudioSystemGroup> group = found->group;
    _playingSources.erase(found);
    if (group) {
        group->Remove(source);
        ApplySnapshots(*group);
    }
}

Ref<AudioSystemGroup> AudioSystem::FindGroup(const AudioSource& source) const {
    const auto found = std::ranges::find_if(_groups, [&source](const Ref<AudioSystemGroup>& group) {
        return group && group->TargetAudioGroup() == source.OutputGroup();
    });
    return found == _groups.end() ? nullptr : *found;
}

void AudioSystem::ApplySnapshots(const AudioSystemGroup& changed) const {
    // A group without a target can still be matched, by a source without an output group, but it
    // offers no mixer to blend.
    if (!changed._targetAudioGroup) {
        return;
    }
    std::vector<AudioMixer::WeightedSnapshot> snapshots;
    // Every source counts, not every group: two sources in a group of weight 1 and one in a group
    // of weight 0.5 give the weights 1, 1 and 0.5.
    for (const PlayingSource& playing : _playingSources) {
        if (playing.group && playing.group->_snapshot) {
            snapshots.emplace_back(playing.group->_snapshot, playing.group->_weight);
        }
    }
    // Chosen before the default snapshot is added, since the list is no longer empty after that.
    const float duration = snapshots.empty() ? _defaultTransitionDuration : changed._transitionDuration;
    if (snapshots.empty()) {
        snapshots.emplace_back(_defaultSnapshot, 1);
    }
    changed._targetAudioGroup->Mixer()->TransitionToSnapshots(snapshots, duration);
}

}
