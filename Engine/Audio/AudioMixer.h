#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Types/ContentValue.h"

#include <map>

namespace Kestrane::Engine {

class AudioMixerSnapshot;

/// Volumes in decibels, by name. Content writes `{"Music": -6}`.
struct NamedLevels {
    void Read(const ContentValue& content);
    /// 0 for an unknown name.
    float Get(std::string_view name) const;

    std::map<std::string, float, std::less<>> levels;
};

/// What can change about the volumes of its groups while the game runs: exposed parameters, and a blend of snapshots.
class AudioMixer final : public Asset {
public:
    using WeightedSnapshot = std::pair<std::shared_ptr<AudioMixerSnapshot>, float>;

    /// At or below this many decibels nothing is heard.
    static constexpr float Silence = -80;

    static void Describe(Type<AudioMixer>& type);

    /// 0 for a name that is not exposed.
    float GetFloat(std::string_view name) const { return _parameters.Get(name); }
    /// False for a name that is not exposed.
    bool SetFloat(std::string_view name, float value);
    bool Exposes(std::string_view name) const { return _parameters.levels.contains(name); }

    /// Glides from the present volumes to the weighted mean of the snapshots'.
    void TransitionToSnapshots(std::span<const WeightedSnapshot> snapshots, float seconds);
    /// What the snapshots now add to the group of that name.
    float SnapshotLevel(std::string_view groupName) const;

private:
    NamedLevels _parameters;

    NamedLevels _from;
    NamedLevels _to;
    double _transitionStart = 0;
    float _transitionSeconds = 0;
};

/// Sources that share a volume: its own, plus its exposed parameter, plus the snapshots', plus its parent's.
class AudioMixerGroup final : public Asset {
public:
    static void Describe(Type<AudioMixerGroup>& type);

    const std::shared_ptr<AudioMixer>& Mixer() const { return _mixer; }
    /// As a factor.
    float Gain() const;

    void OnAfterDeserialize() override;

private:
    std::shared_ptr<AudioMixer> _mixer;
    std::shared_ptr<AudioMixerGroup> _parent;
    float _volume = 0;
    std::string _volumeParameter;
};

/// A mood of the mix: decibels to add to groups, by their names.
class AudioMixerSnapshot final : public Asset {
public:
    static void Describe(Type<AudioMixerSnapshot>& type);

    const NamedLevels& Volumes() const { return _volumes; }

private:
    NamedLevels _volumes;
};

}
