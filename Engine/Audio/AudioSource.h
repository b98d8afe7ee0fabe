#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/GameObject.h"

namespace Kestrane::Engine {

/// Plays one clip. Its position runs on the frame's unscaled clock, whether or not anything is heard.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// From the start, or from the time that was set since it last played. It needs a clip, and to be enabled on an
    /// active object; disabling it stops it.
    void Play();
    void Stop();
    bool IsPlaying() const { return _isPlaying; }
    /// Seconds into the clip.
    float Time() const { return static_cast<float>(_time); }

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// Stops it.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop) { _loop = loop; }
    /// A muted source plays on, unheard.
    bool IsMuted() const { return _mute; }
    void SetMuted(bool mute) { _mute = mute; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    const std::shared_ptr<AudioMixerGroup>& OutputGroup() const { return _outputGroup; }
    void SetOutputGroup(std::shared_ptr<AudioMixerGroup> group) { _outputGroup = std::move(group); }

    /// Takes all of the settings above, and the time.
    void CopySettingsFrom(const AudioSource& other);

private:
    friend class AudioPlayback;

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds);

    std::shared_ptr<AudioClip> _clip;
    std::shared_ptr<AudioMixerGroup> _outputGroup;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = false;

    double _time = 0;
    bool _isPlaying = false;
    /// It has been started or moved since the last frame's sound went out.
    bool _isCued = false;
};

}
