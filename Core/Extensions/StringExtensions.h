#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Extensions {

class StringExtensions {
public:
    /// Pieces of `chunkLength` characters, the last perhaps shorter. Throws `ArgumentError` for an empty text.
    static std::vector<std::string> SplitBy(std::string_view text, int chunkLength);
};

}
