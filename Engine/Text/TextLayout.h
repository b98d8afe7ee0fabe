#pragma once

#include "Engine/Interface/Layout.h"
#include "Engine/Text/Font.h"

namespace Kestrane::Engine {

/// A character, and what the tags around it ask for.
struct StyledCharacter {
    char32_t character = 0;
    std::optional<Color> color;
    /// Of the text's font size.
    float scale = 1;
    bool isBold = false;
    bool isItalic = false;
    bool isUnderlined = false;
    /// An index into the links, or -1.
    int link = -1;
};

/// Text with its tags taken out: b, i, u, br, color=#RRGGBB, size=40 or size=150%, and link=id.
struct StyledText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;

    /// Anything that is not a known tag stays as it is written.
    static StyledText Parse(std::string_view text, float fontSize);
    static StyledText Plain(std::string_view text);
};

/// Where a character ended up, in its text's own space.
struct TextCharacter {
    StyledCharacter style;
    const Glyph* glyph = nullptr;
    /// The pen before it, on the baseline.
    Vector2 origin;
    /// The pen's x after it.
    float advance = 0;
    float fontSize = 0;
    /// Around its ink.
    Rect quad;
};

struct TextLayout {
    struct Settings {
        Rect area;
        float fontSize = 0;
        Alignment alignment = Alignment::MiddleCenter;
        bool wraps = true;
        float lineSpacing = 1;
        /// In ems.
        float letterSpacing = 0;

        bool operator==(const Settings&) const = default;
    };

    /// One for each character of the text, spaces and line ends too.
    std::vector<TextCharacter> characters;
    Vector2 size;
    int lineCount = 0;
    /// A word was too long for a line.
    bool hasBrokenWord = false;

    static TextLayout Build(const StyledText& text, Font& font, const Settings& settings);
};

}
