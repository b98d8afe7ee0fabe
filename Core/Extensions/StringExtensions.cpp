/*
 * Walks a UTF-8 text in pieces of a set number of characters. Each step starts a piece where the
 * last one ended and looks for its end, until the start reaches the text's size.
 */
#include "Core/Extensions/StringExtensions.h"

namespace Kestrane::Core::Runtime::inline Extensions {

TextChunks::Iterator TextChunks::begin() const {
    if (_text.empty() || _chunkLength < 1) {
        throw ArgumentError("There must be a text to split, and a chunk length of at least 1.");
    }
    return {this, 0};
}

TextChunks::Iterator& TextChunks::Iterator::operator++() {
    _start = _end;
    // Must follow the line above, because the search begins at `_start`.
    _end = NextEnd();
    return *this;
}

TextChunks::Iterator TextChunks::Iterator::operator++(int) {
    Iterator before = *this;
    ++*this;
    return before;
}

// Counts characters, not bytes: a byte that continues a character never starts a piece.
std::size_t TextChunks::Iterator::NextEnd() const {
    const std::string_view text = _chunks->_text;
    std::size_t end = _start;
    for (int characters = 0; end < text.size(); ++end) {
        // Stops at the first byte of the character after the last wanted one: with a length of 2,
        // "aéb" is cut at byte 3, since é takes two bytes.
        if ((static_cast<unsigned char>(text[end]) & 0xC0U) != 0x80U && characters++ == _chunks->_chunkLength) {
            break;
        }
    }
    return end;
}

}
