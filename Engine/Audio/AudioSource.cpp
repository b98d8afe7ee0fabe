/*
 * Holds a source's clip, settings and clock. Play cues the source and registers it with
 * AudioPlayback, whose tick calls Advance until the clip ends or Stop clears the playing flag.
 * Changing the clip or disabling the component also goes through Stop, which rewinds.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioPlayback.h"
#include "Engine/Engine.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(AudioSource);

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Is<Component>()
        .Field("_clip", &AudioSource::_clip)
        .Field("_outputGroup", &AudioSource::_outputGroup)
        .Field("_volume", &AudioSource::_volume)
        .Field("_pitch", &AudioSource::_pitch)
        .Field("_loop", &AudioSource::_loop)
        .Field("_mute", &AudioSource::_mute)
        .Field("_playOnAwake", &AudioSource::_playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    if (!_clip || !IsEnabled() || !GetGameObject()->IsActiveInHierarchy()) {
        return;
    }
    // Rewinds only a playing source whose cue is used up; a stopped one keeps a time set by
    // CopySettingsFrom.
    if (std::exchange(_isPlaying, true) && !_isCued) {
        _time = 0;
    }
    _isCued = true;
    Services::Get<AudioPlayback>().Add(*this);
}

void AudioSource::Stop() {
    _isPlaying = false;
    _time = 0;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = Math::Clamp01(volume);
}

void AudioSource::CopySettingsFrom(const AudioSource& other) {
    if (&other != this) {
        // This stops and rewinds, so the time must be copied after it.
        SetClip(other._clip);
        _outputGroup = other._outputGroup;
        _volume = other._volume;
        _pitch = other._pitch;
        _loop = other._loop;
        _mute = other._mute;
        _playOnAwake = other._playOnAwake;
        _time = other._time;
    }
}

void AudioSource::OnEnable() {
    if (_playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Advance(float seconds) {
    _time += seconds * std::max(_pitch, 0.0F);
    if (_time < _clip->Length()) {
        return;
    }
    // In a 2-second clip, 2.5 wraps to 0.5. A clip of length 0 stops even when looping, as fmod by
    // zero gives NaN.
    if (_loop && _clip->Length() > 0) {
        _time = std::fmod(_time, _clip->Length());
    } else {
        Stop();
    }
}

}
