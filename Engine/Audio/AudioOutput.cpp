/*
 * Plays the voices of `AudioPlayback` through OpenAL. `Open` and `OpenLoopback` each install a
 * device there, in place of any earlier one. Its `Sound` takes the full list of present voices,
 * frees the channels of those that are gone, updates or starts the rest, and drops the buffers of
 * clips that no longer exist. With a loopback device nothing is heard, and `Listen` fetches the
 * mixed samples instead.
 */
#include "Engine/Audio/AudioOutput.h"

#include "Engine/Audio/AudioPlayback.h"
#include "Engine/Engine.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Kestrane::Engine {

namespace {

// Owns the device, its context and all sources and buffers made in it. OpenAL calls act on the
// current context, so this one has to stay current for as long as the object lives.
class OpenAlDevice final : public IAudioDevice {
public:
    /// Takes over `device`, which may be null, and makes it the run's. Returns whether it works.
    static bool Install(ALCdevice* device, const ALCint* attributes) {
        ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr;
        // On failure an earlier device stays in place, since `SetDevice` has not been called yet.
        if (!context) {
            if (device) {
                alcCloseDevice(device);
            }
            Log::Warning("There is no sound device, so the game is silent.");
            return false;
        }
        auto& playback = Services::Get<AudioPlayback>();
        // An earlier device frees its sounds while its own context is still the current one.
        playback.SetDevice(nullptr);
        playback.SetDevice(std::make_unique<OpenAlDevice>(device, context));
        return true;
    }

    OpenAlDevice(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
        alcMakeContextCurrent(context);
    }
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    // The order matters: OpenAL refuses to delete a buffer that a source still uses, and to close
    // a device that still has a context.
    ~OpenAlDevice() override {
        for (const Channel& channel : _channels) {
            alDeleteSources(1, &channel.name);
        }
        for (const Buffer& buffer : _buffers) {
            alDeleteBuffers(1, &buffer.name);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    ALCdevice* Handle() const { return _device; }

    void Sound(std::span<const Voice> voices) override {
        // Done before the voices are updated, so that a new voice can take over a channel freed in
        // the same call.
        for (Channel& channel : _channels) {
            if (!channel.source.IsEmpty() &&
                std::ranges::find(voices, channel.source, &Voice::source) == voices.end()) {
                Silence(channel);
                channel.source = {};
            }
        }
        for (const Voice& voice : voices) {
            // Reading a clip's samples can throw; the other voices still get their update.
            Log::Guard(voice.clip.get(), [&] { Update(voice); });
        }
        std::erase_if(_buffers, [](const Buffer& buffer) {
            if (!buffer.clip) {
                alDeleteBuffers(1, &buffer.name);
            }
            return !buffer.clip;
        });
    }

private:
    struct Channel {
        ALuint name = 0;
        /// Empty while it is free.
        ObjectId source;
    };

    struct Buffer {
        ALuint name = 0;
        Ref<AudioClip> clip;
    };

    static void Silence(const Channel& channel) {
        // Stopped first, because OpenAL lets the buffer of a source be changed only while it is
        // not playing.
        alSourceStop(channel.name);
        alSourcei(channel.name, AL_BUFFER, 0);
    }

    void Update(const Voice& voice) {
        const Channel* channel = ChannelOf(voice.source);
        if (!channel) {
            return;
        }
        // OpenAL rejects a negative gain or pitch and would keep the former value.
        alSourcef(channel->name, AL_GAIN, std::max(voice.gain, 0.0F));
        alSourcef(channel->name, AL_PITCH, std::max(voice.pitch, 0.0F));
        alSourcei(channel->name, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
        // A cue starts the sound, or starts it anew, at that many seconds in. Without one the
        // channel plays on and just takes the new gain, pitch and looping.
        if (voice.cue) {
            Silence(*channel);
            alSourcei(channel->name, AL_BUFFER, static_cast<ALint>(BufferOf(voice.clip)));
            alSourcef(channel->name, AL_SEC_OFFSET, *voice.cue);
            alSourcePlay(channel->name);
        }
    }

    /// Null when the device has no more.
    const Channel* ChannelOf(ObjectId source) {
        // Looks for the source's own channel first and for a free one second; the other way round,
        // a source that is already playing could be given a second channel. The pointer holds
        // until the next channel is added.
        for (const ObjectId wanted : {source, ObjectId()}) {
            if (const auto found = std::ranges::find(_channels, wanted, &Channel::source); found != _channels.end()) {
                found->source = source;
                return &*found;
            }
        }
        Channel channel{0, source};
        // The name stays 0 if OpenAL can make no more sources.
        alGenSources(1, &channel.name);
        return channel.name == 0 ? nullptr : &_channels.emplace_back(channel);
    }

    // Sources that play the same clip share one buffer, filled at the first cue.
    ALuint BufferOf(const std::shared_ptr<AudioClip>& clip) {
        Buffer buffer{0, clip};
        if (const auto found = std::ranges::find(_buffers, buffer.clip, &Buffer::clip); found != _buffers.end()) {
            return found->name;
        }
        // Read before the buffer is generated, so that an exception leaves no buffer behind.
        // OpenAL copies the samples, so they may go afterwards.
        const std::vector<std::int16_t> samples = clip->ReadSamples();
        alGenBuffers(1, &buffer.name);
        alBufferData(buffer.name, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->SampleRate());
        return _buffers.emplace_back(buffer).name;
    }

    ALCdevice* _device;
    ALCcontext* _context;
    std::vector<Channel> _channels;
    std::vector<Buffer> _buffers;
};

}

bool AudioOutput::Open() {
    // Many effects at once would pass full scale without the limiter.
    static constexpr std::array<ALCint, 5> Attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    return OpenAlDevice::Install(alcOpenDevice(nullptr), Attributes.data());
}

bool AudioOutput::OpenLoopback() {
    // Mono floats, so that one sample is one element of the vector that `Listen` fills.
    static constexpr std::array<ALCint, 7> Attributes{
        ALC_FREQUENCY, LoopbackRate, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
    return OpenAlDevice::Install(alcLoopbackOpenDeviceSOFT(nullptr), Attributes.data());
}

// The loopback device has to be the one installed. Each call moves the sound on by `sampleCount`
// samples; with no OpenAL device the answer is all zeros.
std::vector<float> AudioOutput::Listen(int sampleCount) {
    std::vector<float> samples(sampleCount);
    if (const auto* device = dynamic_cast<OpenAlDevice*>(Services::Get<AudioPlayback>().Device())) {
        alcRenderSamplesSOFT(device->Handle(), samples.data(), sampleCount);
    }
    return samples;
}

}
