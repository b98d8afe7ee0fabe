/*
 * Parses the value up front into a flat list of tokens, then hands them out one at a time.
 * RapidJSON calls the collector for each piece it meets, and the collector appends to the reader's
 * own vector, so malformed text is reported by the constructor, before a token is handed out.
 * Numbers stay as text until ToFloat is called. An End token closes the list, and Peek and Next
 * rely on it being there.
 */
#include "Engine/Json/JsonReader.h"

#include "Engine/Strings/Format.h"
#include "Engine/Strings/Parse.h"
#include "Engine/Strings/Strings.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cmath>
#include <limits>

namespace Kestrane::Engine {
namespace {

class JsonTokenCollector : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonTokenCollector> {
public:
    using Kind = JsonToken::Kind;

    explicit JsonTokenCollector(std::vector<JsonToken>& tokens) : _tokens(tokens) {}

    bool Null() { return Add(Kind::Null); }
    bool Bool(bool value) { return Add(value ? Kind::True : Kind::False); }
    bool String(const char* text, unsigned length, bool /*copy*/) { return Add(Kind::String, {text, length}); }
    bool Key(const char* text, unsigned length, bool /*copy*/) { return Add(Kind::Name, {text, length}); }
    bool StartObject() { return Nest(Kind::BeginObject, 1); }
    bool EndObject(unsigned /*count*/) { return Nest(Kind::EndObject, -1); }
    bool StartArray() { return Nest(Kind::BeginArray, 1); }
    bool EndArray(unsigned /*count*/) { return Nest(Kind::EndArray, -1); }

    // Only digits and minus signs make an Integer: "12" is one, while "1.0" and "1e5" are Real.
    bool RawNumber(const char* text, unsigned length, bool /*copy*/) {
        const std::string_view number(text, length);
        return Add(number.find_first_not_of("-0123456789") == std::string_view::npos ? Kind::Integer : Kind::Real,
                   number);
    }

private:
    bool Add(Kind kind, std::string_view text = {}) {
        _tokens.push_back({kind, std::string(text)});
        return true;
    }

    // A 65th open level returns false, which stops the parser with a termination error. No other
    // handler returns false, so the constructor can read that code as too deep.
    bool Nest(Kind kind, int step) {
        _depth += step;
        return _depth <= JsonReader::MaxDepth && Add(kind);
    }

    std::vector<JsonToken>& _tokens;
    int _depth = 0;
};

}

float JsonToken::ToFloat() const {
    // Halfway between the largest float and 2^128, the point from which rounding to nearest gives
    // infinity.
    constexpr double RoundsToInfinity = 0x1.FFFFFFp127;
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    double value = 0;
    try {
        value = Parse<double>(text);
    } catch (const OverflowError&) {
        // The exception covers both ends of the range, so a negative exponent tells them apart:
        // "1e-400" becomes 0, and "-1e400" becomes minus infinity below.
        const bool isTiny = Strings::Contains(text, "e-") || Strings::Contains(text, "E-");
        value = std::copysign(isTiny ? 0 : RoundsToInfinity, text.starts_with('-') ? -1 : 1);
    }
    if (std::abs(value) >= RoundsToInfinity) {
        return value > 0 ? Infinity : -Infinity;
    }
    return static_cast<float>(value);
}

JsonReader::JsonReader(std::string_view text, Extent extent) {
    constexpr unsigned Flags =
        rapidjson::kParseCommentsFlag | rapidjson::kParseNanAndInfFlag | rapidjson::kParseNumbersAsStringsFlag;
    JsonTokenCollector collector(_tokens);
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::Reader reader;
    const rapidjson::ParseResult result =
        extent == Extent::WholeText ? reader.Parse<Flags>(stream, collector)
                                    : reader.Parse<Flags | rapidjson::kParseStopWhenDoneFlag>(stream, collector);
    // The reader passes over comments and whitespace before the value; when they run to the very end of a text that
    // is not blank, the text holds comments and nothing else. A stray NUL byte also looks like the end to the
    // reader, so the end must be the text's own.
    const bool isOnlyComments = result.Code() == rapidjson::kParseErrorDocumentEmpty &&
                                result.Offset() == text.size() && !Strings::Trim(text).empty();
    if (result.IsError() && !isOnlyComments) {
        const bool isTooDeep = result.Code() == rapidjson::kParseErrorTermination;
        throw FormatError(Format("Malformed JSON at byte {0}: {1}", result.Offset(),
                                 isTooDeep ? "It is nested too deeply." : rapidjson::GetParseError_En(result.Code())));
    }
    _tokens.emplace_back();
}

const JsonToken& JsonReader::Next() {
    // The index stops at the last token, which keeps Peek in bounds: after "[]" it rests on the
    // third token, End.
    return _next + 1 < _tokens.size() ? _tokens[_next++] : _tokens.back();
}

// Counts open brackets: "[1,{}]" goes through depths 1, 1, 2, 1, 0, while a plain value ends after
// one token. A name also counts as one token, so take it with Next first.
void JsonReader::SkipValue() {
    using enum JsonToken::Kind;
    int depth = 0;
    do {
        const JsonToken::Kind kind = Next().kind;
        depth += kind == BeginObject || kind == BeginArray ? 1 : 0;
        depth -= kind == EndObject || kind == EndArray ? 1 : 0;
    } while (depth > 0);
}

}
