/*
 * Writes tokens straight into one buffer through one of two RapidJSON writers, compact or
 * indented, chosen at construction. Each writer tracks nesting and commas for itself, so all
 * tokens must pass through Output::Write to reach the same one. Strings and numbers are formatted
 * here and passed on raw, which bypasses the library's own forms. Text returns what has been
 * written so far, so close the open objects and arrays first.
 */
#include "Engine/Json/JsonWriter.h"

#include "Engine/Strings/Format.h"
#include "Engine/Strings/Parse.h"
#include "Engine/Strings/Utf8.h"

#include <fmt/format.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cmath>

namespace Kestrane::Engine {
namespace {

/// The library's own escaping differs from the save format in letter case and in leaving line separators alone.
std::string QuoteJson(std::string_view text) {
    constexpr std::u32string_view Escaped = U"\"\\\b\t\n\f\r";
    // Runs parallel to the list above, so both need the same order and length: a tab is found at
    // index 3, which gives 't'.
    constexpr std::string_view EscapeLetters = "\"\\btnfr";
    std::string quoted = "\"";
    for (const char32_t character : Utf8::Decode(text)) {
        if (const std::size_t index = Escaped.find(character); index != std::u32string_view::npos) {
            quoted += {'\\', EscapeLetters[index]};
        } else if (character < 0x20 || character == 0x85 || character == 0x2028 || character == 0x2029) {
            quoted += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
        } else {
            quoted += Utf8::Encode(character);
        }
    }
    return quoted + '"';
}

}

struct JsonWriter::Output {
    template <class F>
    void Write(F write) {
        isIndented ? write(indented) : write(compact);
    }

    void WriteRaw(const std::string& text, rapidjson::Type type) {
        Write([&](auto& writer) { writer.RawValue(text.data(), text.size(), type); });
    }

    bool isIndented = false;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> compact{buffer};
    rapidjson::PrettyWriter<rapidjson::StringBuffer> indented{buffer};
};

JsonWriter::JsonWriter(Formatting formatting) : _output(std::make_unique<Output>()) {
    _output->isIndented = formatting == Formatting::Indented;
    _output->indented.SetIndent(' ', 2);
}

// Defined here because the unique_ptr needs the complete Output to delete it.
JsonWriter::~JsonWriter() = default;

void JsonWriter::BeginObject() {
    _output->Write([](auto& writer) { writer.StartObject(); });
}

void JsonWriter::EndObject() {
    _output->Write([](auto& writer) { writer.EndObject(); });
}

void JsonWriter::BeginArray() {
    _output->Write([](auto& writer) { writer.StartArray(); });
}

void JsonWriter::EndArray() {
    _output->Write([](auto& writer) { writer.EndArray(); });
}

void JsonWriter::Null() {
    _output->WriteRaw("null", rapidjson::kNullType);
}

void JsonWriter::Value(bool value) {
    _output->Write([&](auto& writer) { writer.Bool(value); });
}

void JsonWriter::Value(std::int64_t value) {
    _output->WriteRaw(std::to_string(value), rapidjson::kNumberType);
}

void JsonWriter::Value(float value) {
    if (!std::isfinite(value)) {
        Value(ToText(value));
        return;
    }
    // Seven digits are kept if they read back as the same float, as "0.1" does. 16777216 would
    // come back as 16777220, so it gets nine digits, which are enough for any float.
    const std::string brief = fmt::format("{:.7G}", static_cast<double>(value));
    Real(TryParse<float>(brief) == value ? brief : fmt::format("{:.9G}", static_cast<double>(value)));
}

void JsonWriter::Value(double value) {
    std::isfinite(value) ? Real(ToText(value)) : Value(ToText(value));
}

// Names arrive here too: inside an object the writer takes tokens by turns as name and value, so
// each name needs exactly one value after it.
void JsonWriter::Value(std::string_view value) {
    _output->WriteRaw(QuoteJson(value), rapidjson::kStringType);
}

std::string JsonWriter::Text() const {
    return {_output->buffer.GetString(), _output->buffer.GetSize()};
}

// Text without a point or exponent gets one, "2" becoming "2.0", so that JsonReader finds a Real
// again.
void JsonWriter::Real(std::string text) {
    if (text.find_first_of(".E") == std::string::npos) {
        text += ".0";
    }
    _output->WriteRaw(text, rapidjson::kNumberType);
}

}
