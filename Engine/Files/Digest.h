#pragma once

#include "Engine/Base/Namespaces.h"

#include <memory>
#include <string>
#include <string_view>

/// Digests of bytes, in lower-case hexadecimal.
namespace Kestrane::Engine::Digest {

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

/// A SHA-256 digest of bytes that come a piece at a time, so that a large file never has to be held or hashed whole.
class Sha256Builder {
public:
    Sha256Builder();
    Sha256Builder(Sha256Builder&&) noexcept;
    Sha256Builder& operator=(Sha256Builder&&) noexcept;
    ~Sha256Builder();

    void Add(std::string_view bytes);
    /// The digest of everything added so far; adding goes on from there.
    std::string Text() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}
