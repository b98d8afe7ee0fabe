/*
 * Wraps the C digest functions, either for bytes at hand or for a running SHA-256.
 */
#include "Engine/Files/Digest.h"

#include <md5.h>
#include <sha2.h>

#include <array>
#include <cstdint>

namespace Kestrane::Engine::Digest {

std::string Md5(std::string_view bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> text{};
    // The array has room for 32 digits and the ending null. The returned pointer is into that
    // array, and the conversion to `std::string` copies the text before the array goes.
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), text.data());
}

std::string Sha256(std::string_view bytes) {
    std::array<char, SHA256_DIGEST_STRING_LENGTH> text{};
    return SHA256Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), text.data());
}

// Defined here so that the header needs no `sha2.h`; the destructor and moves are therefore
// defaulted below, where the type is complete.
struct Sha256Builder::State {
    SHA2_CTX context{};
};

Sha256Builder::Sha256Builder() : _state(std::make_unique<State>()) {
    SHA256Init(&_state->context);
}

// A moved-from builder has no state, so it must not be added to or asked for its text.
Sha256Builder::Sha256Builder(Sha256Builder&&) noexcept = default;
Sha256Builder& Sha256Builder::operator=(Sha256Builder&&) noexcept = default;
Sha256Builder::~Sha256Builder() = default;

void Sha256Builder::Add(std::string_view bytes) {
    SHA256Update(&_state->context, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::string Sha256Builder::Text() const {
    // Ending a digest spoils its state, so a copy ends instead.
    SHA2_CTX copy = _state->context;
    std::array<char, SHA256_DIGEST_STRING_LENGTH> text{};
    return SHA256End(&copy, text.data());
}

}
