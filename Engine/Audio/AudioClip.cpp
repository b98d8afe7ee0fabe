#include "Engine/Audio/AudioClip.h"

#include "Engine/Content/Assets.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Types/Type.h"

#include <fmt/format.h>

#include <cstring>
#include <optional>
#include <string_view>

namespace Kestrane::Engine {

namespace {

[[maybe_unused]] const bool IsSoundImporterRegistered = Assets::RegisterImporter(
    "Sounds/",
    [](const std::string& path) -> std::shared_ptr<Asset> { return std::make_shared<AudioClip>(path + ".wav"); });

/// A WAVE file is little-endian, as is every machine that the game runs on. Nothing if the bytes end first.
template <class T>
std::optional<T> ReadRaw(std::string_view bytes, std::size_t at) {
    if (at > bytes.size() || bytes.size() - at < sizeof(T)) {
        return std::nullopt;
    }
    T value{};
    std::memcpy(&value, bytes.data() + at, sizeof(value));
    return value;
}

bool HasTag(std::string_view bytes, std::size_t at, std::string_view tag) {
    return at <= bytes.size() && bytes.substr(at, tag.size()) == tag;
}

}

/// What a whole 16-bit mono or stereo WAVE file holds, found in its chunks.
struct AudioClip::Wave {
    /// Nothing unless the bytes are such a file, its samples all there.
    static std::optional<Wave> Read(std::string_view bytes) {
        if (!HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
            return std::nullopt;
        }
        Wave wave;
        bool isPlainPcm = false;
        for (std::size_t chunk = 12; chunk < bytes.size();) {
            const std::optional<std::uint32_t> size = ReadRaw<std::uint32_t>(bytes, chunk + 4);
            const std::size_t start = chunk + 8;
            if (!size || bytes.size() - start < *size) {
                return std::nullopt;
            }
            if (HasTag(bytes, chunk, "fmt ")) {
                const auto encoding = ReadRaw<std::uint16_t>(bytes, start);
                const auto channels = ReadRaw<std::uint16_t>(bytes, start + 2);
                const auto sampleRate = ReadRaw<std::int32_t>(bytes, start + 4);
                const auto bits = ReadRaw<std::uint16_t>(bytes, start + 14);
                isPlainPcm =
                    *size >= 16 && encoding == 1 && bits == 16 && (channels == 1 || channels == 2) && sampleRate > 0;
                wave.channels = channels.value_or(0);
                wave.sampleRate = sampleRate.value_or(0);
            } else if (HasTag(bytes, chunk, "data") && isPlainPcm) {
                wave.samples = bytes.substr(start, *size / 2 / wave.channels * wave.channels * 2);
                return wave;
            }
            chunk = start + *size + *size % 2;
        }
        return std::nullopt;
    }

    int sampleRate = 0;
    int channels = 0;
    std::string_view samples;
};

KESTRANE_TYPE(AudioClip, Asset);

AudioClip::AudioClip(std::string fileName) : _fileName(std::move(fileName)) {
    const std::optional<Wave> wave = Wave::Read(ReadFile());
    if (!wave) {
        throw ContentError(fmt::format("'{}' is not a whole 16-bit mono or stereo WAVE file", _fileName));
    }
    _sampleRate = wave->sampleRate;
    _channels = wave->channels;
    _frameCount = wave->samples.size() / 2 / _channels;
}

std::vector<std::int16_t> AudioClip::ReadSamples() const {
    const std::string bytes = ReadFile();
    const std::optional<Wave> wave = Wave::Read(bytes);
    // The file of its name may have been replaced since it was loaded.
    if (!wave || wave->sampleRate != _sampleRate || wave->channels != _channels ||
        wave->samples.size() != _frameCount * _channels * 2) {
        throw ContentError(fmt::format("'{}' is no longer the sound that was loaded", _fileName));
    }
    std::vector<std::int16_t> samples(_frameCount * _channels);
    std::memcpy(samples.data(), wave->samples.data(), wave->samples.size());
    return samples;
}

std::string AudioClip::ReadFile() const {
    if (!ContentFiles::Find(_fileName)) {
        throw ContentError(fmt::format("there is no sound file '{}'", _fileName));
    }
    return ContentFiles::Read(_fileName);
}

}
