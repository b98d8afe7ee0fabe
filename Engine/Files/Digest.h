#pragma once

#include "Engine/Base/Namespaces.h"

#include <string>
#include <string_view>

/// Digests of bytes, in lower-case hexadecimal.
namespace Kestrane::Engine::Digest {

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

}
