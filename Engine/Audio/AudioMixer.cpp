/*
 * Works out how loud a mixer group is from levels in decibels. A group sums its own volume, a
 * parameter of its mixer and the snapshots' level, turns that into a factor and multiplies it by
 * its parent's. Snapshot blends are computed from the clock when asked for, so they need no update
 * each frame.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Engine.h"

#include <fmt/format.h>

namespace Kestrane::Engine {

void NamedLevels::Read(const ContentValue& content) {
    for (const auto& [name, level] : content.Members()) {
        levels[std::string(name)] = level.As<float>();
    }
}

float NamedLevels::Get(std::string_view name) const {
    const auto found = levels.find(name);
    return found == levels.end() ? 0 : found->second;
}

KESTRANE_TYPE(AudioMixer);

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Is<Asset>().Field("_parameters", &AudioMixer::_parameters);
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    const auto found = _parameters.levels.find(name);
    if (found == _parameters.levels.end()) {
        return false;
    }
    found->second = value;
    return true;
}

void AudioMixer::TransitionToSnapshots(std::span<const WeightedSnapshot> snapshots, float seconds) {
    float totalWeight = 0;
    for (const auto& [snapshot, weight] : snapshots) {
        totalWeight += weight;
    }
    NamedLevels mean;
    for (const auto& [snapshot, weight] : snapshots) {
        if (snapshot && totalWeight > 0) {
            for (const auto& [name, level] : snapshot->Volumes().levels) {
                // Dividing by the total lets the weights have any positive sum: levels of -8 and
                // -4 with weights 1 and 3 give -2 - 3 = -5. A name that one snapshot lacks counts
                // as 0 there.
                mean.levels[name] += level * weight / totalWeight;
            }
        }
    }

    // Has to be taken before `_from`, `_to` and the start time are replaced, as `SnapshotLevel`
    // works from them. A glide cut short thus goes on from where it stood.
    NamedLevels present;
    for (const NamedLevels* known : {&_from, &_to}) {
        for (const auto& [name, level] : known->levels) {
            present.levels[name] = SnapshotLevel(name);
        }
    }
    _from = std::move(present);
    _to = std::move(mean);
    _transitionStart = FrameTime::UnscaledTime();
    _transitionSeconds = seconds;
}

// Half a second into a 2 second glide from -20 to 0 this gives -15. A transition of no length is
// at its target at once, without a division by zero.
float AudioMixer::SnapshotLevel(std::string_view groupName) const {
    const auto elapsed = static_cast<float>(FrameTime::UnscaledTime() - _transitionStart);
    return Math::Lerp(_from.Get(groupName), _to.Get(groupName),
                      _transitionSeconds > 0 ? elapsed / _transitionSeconds : 1);
}

KESTRANE_TYPE(AudioMixerGroup);

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
    type.Is<Asset>()
        .Field("_mixer", &AudioMixerGroup::_mixer)
        .Field("_parent", &AudioMixerGroup::_parent)
        .Field("_volume", &AudioMixerGroup::_volume)
        .Field("_volumeParameter", &AudioMixerGroup::_volumeParameter);
}

float AudioMixerGroup::Gain() const {
    // Levels of -6, -10 and -4 sum to -20, a factor of 0.1; under a parent at 0.5 the gain is
    // 0.05.
    const float level = _volume + Required(_mixer).GetFloat(_volumeParameter) + _mixer->SnapshotLevel(Name());
    return level <= AudioMixer::Silence ? 0 : std::pow(10.0F, level / 20) * (_parent ? _parent->Gain() : 1);
}

void AudioMixerGroup::OnAfterDeserialize() {
    if (!_mixer && _parent) {
        _mixer = _parent->_mixer;
    }
    if (!_mixer) {
        throw ContentError("a group needs a mixer or a parent");
    }
    // A misspelt name would otherwise read as 0 decibels and go unnoticed.
    if (!_volumeParameter.empty() && !_mixer->Exposes(_volumeParameter)) {
        throw ContentError(fmt::format("the mixer has no parameter '{}'", _volumeParameter));
    }
}

KESTRANE_TYPE(AudioMixerSnapshot);

void AudioMixerSnapshot::Describe(Type<AudioMixerSnapshot>& type) {
    type.Is<Asset>().Field("_volumes", &AudioMixerSnapshot::_volumes);
}

}
