#include "Core/Extensions/StringExtensions.h"

namespace Kestrane::Core::Runtime::inline Extensions {

std::vector<std::string> StringExtensions::SplitBy(std::string_view text, int chunkLength) {
    if (text.empty() || chunkLength < 1) {
        throw ArgumentError("There must be a text to split, and a chunk length of at least 1.");
    }
    std::vector<std::string> chunks;
    int characterCount = 0;
    for (const char byte : text) {
        const bool startsCharacter = chunks.empty() || (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
        if (startsCharacter && characterCount++ % chunkLength == 0) {
            chunks.emplace_back();
        }
        chunks.back() += byte;
    }
    return chunks;
}

}
