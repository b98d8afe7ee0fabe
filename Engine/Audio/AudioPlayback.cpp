/*
 * Once a frame, moves the playing sources on, drops those that have ended and gives the device a
 * fresh list of voices. A source stays marked as cued from its start until the next tick, which
 * turns the mark into a start position.
 */
#include "Engine/Audio/AudioPlayback.h"

#include "Engine/Engine.h"

namespace Kestrane::Engine {

AudioPlayback::AudioPlayback() {
    Application::On(FramePhase::Effects) += {this, &AudioPlayback::Tick};
}

void AudioPlayback::Add(AudioSource& source) {
    if (std::ranges::find(_sources, Ref(&source)) == _sources.end()) {
        _sources.emplace_back(&source);
    }
}

void AudioPlayback::SetDevice(std::unique_ptr<IAudioDevice> device) {
    _device = std::move(device);
    for (const Ref<AudioSource>& source : _sources) {
        if (source) {
            // A new device has played nothing yet, so sources need a cue to begin at their present
            // time.
            source->_isCued = true;
        }
    }
}

void AudioPlayback::Tick() {
    _voices.clear();
    for (const Ref<AudioSource>& source : _sources) {
        if (!source || !source->_isPlaying) {
            continue;
        }
        const bool isCued = std::exchange(source->_isCued, false);
        if (!isCued) {
            source->Advance(FrameTime::UnscaledDeltaTime());
        }
        if (_device && source->_isPlaying) {
            // A volume of 0.5 in a group with gain 0.5 gives 0.25; a muted source stays listed, at
            // 0.
            const float gain = source->_volume * (source->_outputGroup ? source->_outputGroup->Gain() : 1);
            _voices.push_back({source.Identity(), source->_clip, source->_mute ? 0 : gain, source->_pitch,
                               source->_loop, isCued ? std::optional(source->Time()) : std::nullopt});
        }
    }
    std::erase_if(_sources, [](const Ref<AudioSource>& source) { return !source || !source->_isPlaying; });
    if (_device) {
        _device->Sound(_voices);
    }
}

}
