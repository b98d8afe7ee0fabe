#include "Engine/Audio/AudioClip.h"

#include "Engine/Content/Assets.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Types/Type.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <limits>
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

/// The next `count` bytes of the file, or nothing if it ends first.
std::optional<std::string> ReadExactly(std::istream& file, std::size_t count) {
    std::string bytes(count, '\0');
    if (!file.read(bytes.data(), static_cast<std::streamsize>(count))) {
        return std::nullopt;
    }
    return bytes;
}

/// Seeking throws away what the stream has read ahead, so a short way is read past instead: a file of many small
/// chunks is then read once through, not once for each chunk.
void GoForward(std::istream& file, std::uint64_t& at, std::uint64_t to) {
    constexpr std::uint64_t ReadPastBytes = 64 << 10;
    if (to - at < ReadPastBytes) {
        file.ignore(static_cast<std::streamsize>(to - at));
    } else {
        file.seekg(static_cast<std::streamoff>(to));
    }
    at = to;
}

}

/// Where a 16-bit mono or stereo WAVE file keeps its samples, found by the heads of its chunks.
struct AudioClip::Wave {
    /// Nothing unless `file` is such a file, its samples all there; otherwise `file` is left at the first sample.
    static std::optional<Wave> Read(std::istream& file) {
        file.seekg(0, std::ios::end);
        const std::streamoff end = file.tellg();
        file.seekg(0);
        const std::optional<std::string> head = ReadExactly(file, 12);
        if (end < 0 || !head || !HasTag(*head, 0, "RIFF") || !HasTag(*head, 8, "WAVE")) {
            return std::nullopt;
        }
        const auto fileSize = static_cast<std::uint64_t>(end);
        Wave wave;
        bool isPlainPcm = false;
        std::uint64_t at = 12;
        for (std::uint64_t chunk = 12; chunk < fileSize;) {
            GoForward(file, at, chunk);
            const std::optional<std::string> chunkHead = ReadExactly(file, 8);
            if (!chunkHead) {
                return std::nullopt;
            }
            const std::uint32_t size = *ReadRaw<std::uint32_t>(*chunkHead, 4);
            const std::uint64_t start = chunk + 8;
            at = start;
            if (fileSize - start < size) {
                return std::nullopt;
            }
            if (HasTag(*chunkHead, 0, "fmt ")) {
                isPlainPcm = false;
                if (const std::optional<std::string> format = size >= 16 ? ReadExactly(file, 16) : std::nullopt) {
                    at += 16;
                    const auto encoding = ReadRaw<std::uint16_t>(*format, 0);
                    const auto channels = ReadRaw<std::uint16_t>(*format, 2);
                    const auto sampleRate = ReadRaw<std::int32_t>(*format, 4);
                    const auto bits = ReadRaw<std::uint16_t>(*format, 14);
                    isPlainPcm = encoding == 1 && bits == 16 && (channels == 1 || channels == 2) && sampleRate > 0;
                    wave.channels = *channels;
                    wave.sampleRate = *sampleRate;
                }
            } else if (HasTag(*chunkHead, 0, "data") && isPlainPcm) {
                wave.sampleBytes = size / 2 / wave.channels * wave.channels * 2;
                return wave;
            }
            chunk = start + size + size % 2;
        }
        return std::nullopt;
    }

    int sampleRate = 0;
    int channels = 0;
    std::size_t sampleBytes = 0;
};

KESTRANE_TYPE(AudioClip, Asset);

AudioClip::AudioClip(std::string fileName) : _fileName(std::move(fileName)) {
    std::ifstream file = OpenFile();
    const std::optional<Wave> wave = Wave::Read(file);
    if (!wave) {
        throw ContentError(fmt::format("'{}' is not a whole 16-bit mono or stereo WAVE file", _fileName));
    }
    _sampleRate = wave->sampleRate;
    _channels = wave->channels;
    _frameCount = wave->sampleBytes / 2 / _channels;
}

std::vector<std::int16_t> AudioClip::ReadSamples() const {
    SampleReader reader = BeginReadingSamples();
    reader.Read(std::numeric_limits<std::int64_t>::max());
    return std::move(reader).Take();
}

AudioClip::SampleReader AudioClip::BeginReadingSamples() const {
    std::ifstream file = OpenFile();
    const std::optional<Wave> wave = Wave::Read(file);
    // The file of its name may have been replaced since it was loaded.
    if (!wave || wave->sampleRate != _sampleRate || wave->channels != _channels ||
        wave->sampleBytes != _frameCount * _channels * 2) {
        throw ContentError(fmt::format("'{}' is no longer the sound that was loaded", _fileName));
    }
    return SampleReader(_fileName, std::move(file), wave->sampleBytes);
}

std::ifstream AudioClip::OpenFile() const {
    if (!ContentFiles::Find(_fileName)) {
        throw ContentError(fmt::format("there is no sound file '{}'", _fileName));
    }
    return ContentFiles::Open(_fileName);
}

AudioClip::SampleReader::SampleReader(std::string fileName, std::ifstream file, std::size_t sampleBytes)
    : _fileName(std::move(fileName)), _file(std::move(file)), _sampleBytes(sampleBytes) {
    // Only what has been read is written to: the memory of a long sound is taken up as it is read.
    _samples.reserve(_sampleBytes / 2);
}

std::int64_t AudioClip::SampleReader::Read(std::int64_t maxBytes) {
    const std::size_t count =
        std::min(_sampleBytes - _readBytes, static_cast<std::size_t>(std::max<std::int64_t>(maxBytes, 0)));
    if (count == 0) {
        return 0;
    }
    // A piece may end within a sample; the next one goes on from that byte.
    _samples.resize((_readBytes + count + 1) / 2);
    if (!_file.read(reinterpret_cast<char*>(_samples.data()) + _readBytes, static_cast<std::streamsize>(count))) {
        throw ContentError(fmt::format("'{}' is no longer the sound that was loaded", _fileName));
    }
    _readBytes += count;
    return static_cast<std::int64_t>(count);
}

}
