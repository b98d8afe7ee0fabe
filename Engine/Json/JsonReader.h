#pragma once

#include "Engine/Base/Errors.h"

#include <string>
#include <string_view>
#include <vector>

namespace Kestrane::Engine {

struct JsonToken {
    enum class Kind {
        End,
        BeginObject,
        EndObject,
        BeginArray,
        EndArray,
        Name,
        String,
        Integer,
        Real,
        True,
        False,
        Null
    };

    Kind kind = Kind::End;
    /// A name or a string, unescaped; a number as it was written.
    std::string text;

    /// A number as the nearest float; magnitudes beyond the range are infinite.
    float ToFloat() const;
};

/// Hands out the tokens of one JSON value. Comments and the bare words NaN and Infinity are accepted; a text of
/// comments and nothing else has no tokens.
class JsonReader {
public:
    enum class Extent {
        /// Whatever follows the value is not looked at.
        FirstValue,
        WholeText
    };

    static constexpr int MaxDepth = 64;

    /// Throws `FormatError` for malformed or too deeply nested text, so the tokens always pair up.
    JsonReader(std::string_view text, Extent extent);

    const JsonToken& Peek() const { return _tokens[_next]; }
    /// After the last token, `End` for ever.
    const JsonToken& Next();
    /// Passes over the next value with everything inside it.
    void SkipValue();

private:
    std::vector<JsonToken> _tokens;
    std::size_t _next = 0;
};

}
