/*
 * Searches, trims, splits, joins and replaces by comparing bytes. Trim returns a view into its
 * argument, so that text must outlive the result.
 */
#include "Engine/Strings/Strings.h"

namespace Kestrane::Engine::Strings {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    // For text that is all white space, npos + 1 wraps to 0 and leaves an empty view.
    text = text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
    return text.empty() ? text : text.substr(text.find_first_not_of(WhiteSpace));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece makes "" give one empty piece, and "a,,b" give "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

std::string Join(std::string_view separator, std::span<const std::string> pieces) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        text.append(i > 0 ? separator : "").append(pieces[i]);
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view part, std::string_view replacement) {
    std::string result;
    // An empty `part` would be found at 0 for ever, so it leaves the text unchanged. Inserted text
    // is not searched again.
    for (std::size_t at = text.find(part); !part.empty() && at != std::string_view::npos; at = text.find(part)) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + part.size());
    }
    return result.append(text);
}

}
