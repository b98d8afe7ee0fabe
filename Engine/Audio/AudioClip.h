#pragma once

#include "Engine/Content/Asset.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace Kestrane::Engine {

/// A 16-bit WAVE file under "Sounds/". Loading reads the heads of the file's chunks to know that it is one, with all
/// its samples there; the samples are read when it is first heard.
class AudioClip final : public Asset {
public:
    class SampleReader;

    /// Throws `ContentError`, naming the file, if it is missing or is no such sound.
    explicit AudioClip(std::string fileName);

    /// In seconds.
    float Length() const { return static_cast<float>(_frameCount) / static_cast<float>(_sampleRate); }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    /// Interleaved. Throws `ContentError`, naming the file, if it is no longer the sound that was loaded.
    std::vector<std::int16_t> ReadSamples() const;
    /// The same a piece at a time, so that a long sound need not be read in one go.
    SampleReader BeginReadingSamples() const;

private:
    struct Wave;

    /// Opened as every content file is.
    std::ifstream OpenFile() const;

    std::string _fileName;
    int _sampleRate = 0;
    int _channels = 0;
    std::size_t _frameCount = 0;
};

/// A clip's samples, read from its file some bytes at a time.
class AudioClip::SampleReader {
public:
    /// Reads at most `maxBytes` more of the samples, and answers how many it read; 0 once all have been read. Throws
    /// `ContentError`, naming the file, if the file ends before them.
    std::int64_t Read(std::int64_t maxBytes);
    bool IsDone() const { return _readBytes == _sampleBytes; }
    /// Interleaved, as many as have been read.
    std::vector<std::int16_t> Take() && { return std::move(_samples); }

private:
    friend class AudioClip;

    SampleReader(std::string fileName, std::ifstream file, std::size_t sampleBytes);

    std::string _fileName;
    std::ifstream _file;
    std::size_t _sampleBytes = 0;
    std::size_t _readBytes = 0;
    std::vector<std::int16_t> _samples;
};

}
