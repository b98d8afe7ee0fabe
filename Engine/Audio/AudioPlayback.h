#pragma once

#include "Engine/Audio/AudioSource.h"

namespace Kestrane::Engine {

/// Makes sources heard.
class IAudioDevice {
public:
    /// What is to be heard of one source in this frame.
    struct Voice {
        ObjectId source;
        std::shared_ptr<AudioClip> clip;
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        /// Set when it is to start, or start again, from that many seconds.
        std::optional<float> cue;
    };

    virtual ~IAudioDevice() = default;
    /// Whatever is not listed falls silent.
    virtual void Sound(std::span<const Voice> voices) = 0;
};

/// Moves the playing sources on once a frame, and hands them to the device, if there is one.
class AudioPlayback final : public Object {
public:
    AudioPlayback();

    void Add(AudioSource& source);
    IAudioDevice* Device() const { return _device.get(); }
    void SetDevice(std::unique_ptr<IAudioDevice> device);

private:
    void Tick();

    std::vector<Ref<AudioSource>> _sources;
    std::vector<IAudioDevice::Voice> _voices;
    std::unique_ptr<IAudioDevice> _device;
};

}
