#include "Engine/Audio/AudioClip.h"

#include "Engine/Content/Assets.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Types/Type.h"

#include <fmt/format.h>

#include <fstream>

namespace Kestrane::Engine {

namespace {

[[maybe_unused]] const bool IsSoundImporterRegistered = Assets::RegisterImporter(
    "Sounds/",
    [](const std::string& path) -> std::shared_ptr<Asset> { return std::make_shared<AudioClip>(path + ".wav"); });

/// A WAVE file is little-endian, as is every machine that the game runs on.
template <class T>
T ReadRaw(std::istream& file) {
    T value{};
    file.read(reinterpret_cast<char*>(&value), sizeof(value));
    return value;
}

std::string ReadChunkTag(std::istream& file) {
    const auto tag = ReadRaw<std::array<char, 4>>(file);
    return {tag.begin(), tag.end()};
}

std::filesystem::path FindSoundFile(const std::string& name) {
    const std::optional<std::filesystem::path> path = ContentFiles::Find(name);
    if (!path) {
        throw ContentError(fmt::format("there is no sound file '{}'", name));
    }
    return *path;
}

}

KESTRANE_TYPE(AudioClip, Asset);

AudioClip::AudioClip(std::string fileName) : _fileName(std::move(fileName)) {
    const std::filesystem::path path = FindSoundFile(_fileName);
    std::ifstream file(path, std::ios::binary);
    const bool isRiff = ReadChunkTag(file) == "RIFF";
    file.ignore(4);
    bool isPlainPcm = false;
    for (const bool isWave = isRiff && ReadChunkTag(file) == "WAVE"; isWave && file;) {
        const std::string tag = ReadChunkTag(file);
        const std::streamoff size = ReadRaw<std::uint32_t>(file);
        const std::streamoff start = file.tellg();
        if (tag == "fmt ") {
            const auto encoding = ReadRaw<std::uint16_t>(file);
            _channels = ReadRaw<std::uint16_t>(file);
            _sampleRate = ReadRaw<std::int32_t>(file);
            file.ignore(6);
            isPlainPcm = encoding == 1 && ReadRaw<std::uint16_t>(file) == 16 && (_channels == 1 || _channels == 2) &&
                         _sampleRate > 0;
        } else if (tag == "data" && isPlainPcm && file &&
                   std::cmp_less_equal(start + size, std::filesystem::file_size(path))) {
            _dataOffset = start;
            _frameCount = size / 2 / _channels;
            return;
        }
        file.seekg(start + size + size % 2);
    }
    throw ContentError(fmt::format("'{}' is not a whole 16-bit mono or stereo WAVE file", _fileName));
}

std::vector<std::int16_t> AudioClip::ReadSamples() const {
    std::vector<std::int16_t> samples(_frameCount * _channels);
    std::ifstream file(FindSoundFile(_fileName), std::ios::binary);
    file.seekg(static_cast<std::streamoff>(_dataOffset));
    if (!file.read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2)) {
        throw ContentError(fmt::format("'{}' cannot be read", _fileName));
    }
    return samples;
}

}
