#pragma once

#include "Engine/Interface/Layout.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/StyledText.h"

namespace Kestrane::Engine {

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
