#pragma once

#include "Engine/Content/Asset.h"

#include <vector>

namespace Kestrane::Engine {

/// A 16-bit WAVE file under "Sounds/". Loading reads the file to know that it is one; the samples are read again when
/// it is first heard.
class AudioClip final : public Asset {
public:
    /// Throws `ContentError`, naming the file, if it is missing or is no such sound.
    explicit AudioClip(std::string fileName);

    /// In seconds.
    float Length() const { return static_cast<float>(_frameCount) / static_cast<float>(_sampleRate); }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    /// Interleaved.
    std::vector<std::int16_t> ReadSamples() const;

private:
    struct Wave;

    /// All of it, read as every content file is.
    std::string ReadFile() const;

    std::string _fileName;
    int _sampleRate = 0;
    int _channels = 0;
    std::size_t _frameCount = 0;
};

}
