/*
 * Converts between UTF-8 and code points, and does letter case on top of that. TakeCharacter is
 * the one reader of UTF-8, used by Decode and Length, so both agree on what counts as a character.
 * The case functions decode, change the code points and encode again. FromBytes brings file
 * contents in any of the marked encodings to valid UTF-8.
 */
#include "Engine/Strings/Utf8.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cwctype>

namespace Kestrane::Engine::Utf8 {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// Surrogates, 0xD800 to 0xDFFF, are halves of UTF-16 pairs and not characters by themselves.
bool IsScalar(char32_t character) {
    return character < 0xD800 || (character > 0xDFFF && character <= 0x10FFFF);
}

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    // These bytes cannot begin a character: 0x80 to 0xBF are trailing bytes, 0xC0 and 0xC1 would
    // start overlong forms, and those above 0xF4 would pass 0x10FFFF.
    if (lead < 0xC2 || lead > 0xF4) {
        return Replacement;
    }
    const unsigned trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the payload bits of the lead. For E2 82 AC, `trailing` is 2 and the mask 0x0F, so the
    // value grows from 2 to 0x82 to 0x20AC.
    char32_t character = lead & (0x3FU >> trailing);
    for (unsigned i = 0; i < trailing; ++i) {
        // The byte that breaks the sequence is left in the text, as it may begin the next
        // character: E2 41 reads as U+FFFD and then "A".
        if (text.empty() || (static_cast<unsigned char>(text.front()) & 0xC0U) != 0x80) {
            return Replacement;
        }
        character = (character << 6U) | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    // Refuses overlong forms: E0 80 80 comes to 0, below the 0x800 that three bytes are for.
    constexpr std::array<char32_t, 4> Smallest{0, 0x80, 0x800, 0x10000};
    return character >= Smallest[trailing] && IsScalar(character) ? character : Replacement;
}

// `bytes` must begin with a mark of `width` bytes, which the loop's first step drops unread.
std::string FromWideBytes(std::string_view bytes, std::size_t width, bool isBigEndian) {
    std::u32string characters;
    for (bytes.remove_prefix(width); bytes.size() >= width; bytes.remove_prefix(width)) {
        char32_t unit = 0;
        for (std::size_t i = 0; i < width; ++i) {
            unit = (unit << 8U) | static_cast<unsigned char>(bytes[isBigEndian ? i : width - 1 - i]);
        }
        // A low surrogate joins the high one before it: D83D and DE00 become 0x1F600. One left
        // alone stays in the list until Encode turns it into U+FFFD.
        const bool endsPair =
            width == 2 && (unit & 0xFC00U) == 0xDC00 && !characters.empty() && (characters.back() >> 10U) == 0x36;
        if (endsPair) {
            characters.back() = 0x10000 + ((characters.back() & 0x3FFU) << 10U) + (unit & 0x3FFU);
        } else {
            characters += unit;
        }
    }
    // A cut-off last unit shows as one replacement character.
    if (!bytes.empty()) {
        characters += Replacement;
    }
    return Encode(characters);
}

/// Unicode's own case tables, whatever the player's locale.
locale_t CaseTables() {
    // Made on first use and kept for the whole run. The "C" fallback knows only the case of ASCII
    // letters.
    static const locale_t tables = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return tables;
}

char32_t LowerOf(char32_t character) {
    return towlower_l(character, CaseTables());
}

char32_t UpperOf(char32_t character) {
    return towupper_l(character, CaseTables());
}

// Maps one character to one character, so a letter whose capital takes two keeps its single place.
std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string characters = Decode(text);
    std::ranges::transform(characters, characters.begin(), map);
    return Encode(characters);
}

}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

std::string Encode(char32_t character) {
    if (character < 0x80) {
        return {static_cast<char>(character)};
    }
    character = IsScalar(character) ? character : Replacement;
    const unsigned trailing = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The shift leaves the lead's marker in the low byte, and the cast drops the rest: 0xFF80 >> 2
    // is 0x3FE0, giving 0xE0 for three bytes.
    std::string bytes(1, static_cast<char>((0xFF80U >> trailing) | (character >> (6 * trailing))));
    for (unsigned i = trailing; i-- > 0;) {
        bytes += static_cast<char>(0x80U | ((character >> (6 * i)) & 0x3FU));
    }
    return bytes;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        text += Encode(character);
    }
    return text;
}

int Length(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length) {
        TakeCharacter(text);
    }
    return length;
}

std::string FromBytes(std::string_view bytes) {
    using namespace std::string_view_literals;
    // The UTF-32 test must come first, because the little-endian mark FF FE 00 00 also begins with
    // the UTF-16 mark. The sv suffix keeps the zeros in the literals.
    if (bytes.starts_with("\xFF\xFE\0\0"sv) || bytes.starts_with("\0\0\xFE\xFF"sv)) {
        return FromWideBytes(bytes, 4, bytes[0] == '\0');
    }
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return FromWideBytes(bytes, 2, bytes[0] == '\xFE');
    }
    // Decoding and encoding again replaces invalid bytes by U+FFFD.
    return Encode(Decode(bytes.substr(bytes.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0)));
}

bool IsLetter(char32_t character) {
    return iswalpha_l(character, CaseTables()) != 0;
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, LowerOf);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, UpperOf);
}

// A word starts at a letter and runs on through letters, digits and apostrophes, so "don't"
// becomes "Don't".
std::string ToTitleCase(std::string_view text) {
    const auto isInWord = [](char32_t character) {
        return character == '\'' || iswalnum_l(character, CaseTables()) != 0;
    };
    std::u32string characters = Decode(text);
    for (auto word = std::ranges::find_if(characters, IsLetter); word != characters.end();) {
        const auto end = std::find_if_not(word, characters.end(), isInWord);
        // One character that has a different capital is enough to recase the word: "hello NASA"
        // becomes "Hello NASA".
        if (std::any_of(word, end, [](char32_t character) { return UpperOf(character) != character; })) {
            std::transform(word, end, word, LowerOf);
            *word = UpperOf(*word);
        }
        word = std::find_if(end, characters.end(), IsLetter);
    }
    return Encode(characters);
}

}
