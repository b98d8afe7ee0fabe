#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Extensions {

/// The pieces of a text, each cut only when the walk reaches it.
class TextChunks {
public:
    class Iterator {
    public:
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const TextChunks* chunks, std::size_t start) : _chunks(chunks), _start(start), _end(NextEnd()) {}

        std::string operator*() const { return std::string(_chunks->_text.substr(_start, _end - _start)); }
        Iterator& operator++();
        Iterator operator++(int);
        bool operator==(const Iterator& other) const { return _start == other._start; }

    private:
        std::size_t NextEnd() const;

        const TextChunks* _chunks = nullptr;
        std::size_t _start = 0;
        std::size_t _end = 0;
    };
    using value_type = std::string;
    using const_iterator = Iterator;

    TextChunks(std::string text, int chunkLength) : _text(std::move(text)), _chunkLength(chunkLength) {}

    /// Throws `ArgumentError` for an empty text or a length below 1, once the walk begins.
    Iterator begin() const;
    Iterator end() const { return {this, _text.size()}; }

private:
    std::string _text;
    int _chunkLength;
};

class StringExtensions {
public:
    /// Pieces of `chunkLength` characters, the last perhaps shorter.
    static TextChunks SplitBy(std::string_view text, int chunkLength) { return {std::string(text), chunkLength}; }
};

}
