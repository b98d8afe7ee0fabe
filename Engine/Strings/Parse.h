#pragma once

#include "Engine/Base/Errors.h"

#include <optional>
#include <string_view>

namespace Kestrane::Engine {

// `T` is int, std::int64_t, float or double. The text is decimal, with an optional sign and white space around it,
// whatever the player's locale.

template <class T>
std::optional<T> TryParse(std::string_view text);

/// Throws `FormatError`, or `OverflowError` for a number that `T` cannot hold.
template <class T>
T Parse(std::string_view text);

}
