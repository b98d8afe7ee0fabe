#include "Engine/Files/Digest.h"

#include <md5.h>
#include <sha2.h>

#include <array>
#include <cstdint>

namespace Kestrane::Engine::Digest {

std::string Md5(std::string_view bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> text{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), text.data());
}

std::string Sha256(std::string_view bytes) {
    std::array<char, SHA256_DIGEST_STRING_LENGTH> text{};
    return SHA256Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), text.data());
}

}
