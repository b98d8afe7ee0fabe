/*
 * Fills numbered items in a format string with the text of their arguments. FormatArguments copies
 * literal text and finds each item, and FormatItem splits it into index, width and style. A bad
 * item comes back as null, which the caller turns into an error that quotes the whole format.
 */
#include "Engine/Strings/Format.h"

#include "Engine/Strings/Parse.h"
#include "Engine/Strings/Utf8.h"

namespace Kestrane::Engine {
namespace {

[[noreturn]] void ThrowBadFormat(std::string_view format) {
    throw FormatError("The format '" + std::string(format) + "' is malformed or names a missing argument.");
}

/// Cuts what follows `mark` off `item` and returns it.
std::optional<std::string_view> CutFormatSuffix(std::string_view& item, char mark) {
    const std::size_t position = item.find(mark);
    if (position == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view suffix = item.substr(position + 1);
    item = item.substr(0, position);
    return suffix;
}

std::optional<std::string> FormatItem(std::string_view item, std::span<const FormatArgument> arguments) {
    constexpr int MaxWidth = 1000;
    // The style is cut off first because it may contain commas itself: "0,8:#,0" gives style
    // "#,0", then width 8, then index 0.
    const std::string_view style = CutFormatSuffix(item, ':').value_or("");
    const std::optional<int> width = TryParse<int>(CutFormatSuffix(item, ',').value_or("0"));
    const std::optional<int> index = TryParse<int>(item);
    if (!index || *index < 0 || *index >= std::ssize(arguments) || !width || *width > MaxWidth || *width < -MaxWidth) {
        return std::nullopt;
    }
    const std::string text = arguments[*index].ToText(style);
    // Width counts by Utf8::Length, not bytes, and longer text is never cut. "abc" at width -5
    // gets two spaces after it, at 5 two before.
    const std::string padding(std::max(0, std::abs(*width) - Utf8::Length(text)), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}

std::string FormatArguments(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string result;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char character = format[i];
        if (character != '{' && character != '}') {
            result += character;
        } else if (i + 1 < format.size() && format[i + 1] == character) {
            result += format[++i];
        } else {
            const std::size_t end = format.find('}', i);
            if (character == '}' || end == std::string_view::npos) {
                ThrowBadFormat(format);
            }
            const std::optional<std::string> text = FormatItem(format.substr(i + 1, end - i - 1), arguments);
            if (!text) {
                ThrowBadFormat(format);
            }
            result += *text;
            i = end;
        }
    }
    return result;
}

}
