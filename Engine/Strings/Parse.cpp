/*
 * Turns text into numbers through std::from_chars. TryParse and Parse both rest on ReadNumber and
 * differ in how they pass on its error code: as an empty optional or as an exception.
 */
#include "Engine/Strings/Parse.h"

#include "Engine/Strings/Strings.h"

#include <charconv>
#include <cstdint>

namespace Kestrane::Engine {
namespace {

template <class T>
std::errc ReadNumber(std::string_view text, T& value) {
    text = Strings::Trim(text);
    // from_chars takes a minus sign but no plus, so a plus is dropped; "+-5" keeps it and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    // Text left over, as in "12a", makes the whole invalid even though digits were read.
    return result.ptr == end ? result.ec : std::errc::invalid_argument;
}

}

template <class T>
std::optional<T> TryParse(std::string_view text) {
    T value{};
    return ReadNumber(text, value) == std::errc{} ? std::optional(value) : std::nullopt;
}

template <class T>
T Parse(std::string_view text) {
    T value{};
    const std::errc error = ReadNumber(text, value);
    if (error == std::errc::result_out_of_range) {
        throw OverflowError("The number '" + std::string(text) + "' is too large or too small.");
    }
    if (error != std::errc{}) {
        throw FormatError("The text '" + std::string(text) + "' is not a number.");
    }
    return value;
}

// The templates are defined here, so a type needs its line in this list before other sources can
// link to it.
template std::optional<int> TryParse(std::string_view);
template std::optional<std::int64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);
template int Parse(std::string_view);
template std::int64_t Parse(std::string_view);
template float Parse(std::string_view);
template double Parse(std::string_view);

}
