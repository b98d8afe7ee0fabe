#pragma once

#include "Engine/Base/Namespaces.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Exact, byte-wise operations on text. Those that know about characters are in `Utf8`.
namespace Kestrane::Engine::Strings {

bool Contains(std::string_view text, std::string_view part);
std::string_view Trim(std::string_view text);
/// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::string_view separator, std::span<const std::string> pieces);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view part, std::string_view replacement);

}
