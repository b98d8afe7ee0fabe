#pragma once

#include "Engine/Math/Color.h"

#include <string>
#include <vector>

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

}
