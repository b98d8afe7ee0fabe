/*
 * Breaks styled characters into lines and places them in a rectangle, with y pointing up. `Build`
 * picks a glyph and size for each character, then has `FillLine` take one line at a time off the
 * front, and aligns each line sideways. The vertical shift comes last, since it needs the height
 * of the whole block.
 */
#include "Engine/Text/TextLayout.h"

namespace Kestrane::Engine {

namespace {

bool IsBlank(const TextCharacter& placed) {
    return placed.style.character <= U' ';
}

/// Sets characters on one line from x = 0, and returns how many belong on it.
std::size_t FillLine(std::span<TextCharacter> rest, Font& font, const TextLayout::Settings& settings,
                     bool& hasBrokenWord) {
    float pen = 0;
    // The index after the last space or hyphen, where the line may break; 0 while there is none.
    std::size_t wordStart = 0;
    for (std::size_t index = 0; index < rest.size(); ++index) {
        TextCharacter& placed = rest[index];
        if (index > 0) {
            // Added before a character, so a line has no spacing at its start or end.
            pen += (font.Kerning(*rest[index - 1].glyph, *placed.glyph) + settings.letterSpacing) * placed.fontSize;
        }
        placed.origin.x = pen;
        pen += placed.style.character < U' ' ? 0 : placed.glyph->advance * placed.fontSize;
        placed.advance = pen;
        if (placed.style.character == U'\n') {
            return index + 1;
        }
        // Blanks may hang over the edge. The first character is accepted however wide, or `Build`
        // would never get past it.
        if (settings.wraps && index > 0 && !IsBlank(placed) && pen > settings.area.width + 0.01F) {
            hasBrokenWord = hasBrokenWord || wordStart == 0;
            // In "ab cd" with no room for the "d", this returns 3: "ab " stays and "cd" is set
            // again from 0 on the next line.
            return wordStart > 0 ? wordStart : index;
        }
        if (IsBlank(placed) || placed.style.character == U'-') {
            wordStart = index + 1;
        }
    }
    return rest.size();
}

}

TextLayout TextLayout::Build(const StyledText& text, Font& font, const Settings& settings) {
    TextLayout layout;
    layout.characters.reserve(text.characters.size());
    for (const StyledCharacter& style : text.characters) {
        TextCharacter& placed = layout.characters.emplace_back();
        placed.style = style;
        placed.glyph = &font.GlyphOf(std::max(style.character, U' '));
        placed.fontSize = settings.fontSize * style.scale;
    }

    float top = 0;
    for (std::span<TextCharacter> rest = layout.characters; !rest.empty(); ++layout.lineCount) {
        const std::span<TextCharacter> line = rest.first(FillLine(rest, font, settings, layout.hasBrokenWord));
        rest = rest.subspan(line.size());
        float width = 0;
        float largest = 0;
        for (const TextCharacter& placed : line) {
            // Trailing blanks do not count, so they do not push a centered or right-aligned line
            // aside.
            width = IsBlank(placed) ? width : placed.advance;
            // Blanks count here, which gives an empty line its height.
            largest = std::max(largest, placed.fontSize);
        }
        const float left =
            settings.area.x + (settings.area.width - width) * AlignmentRatio(settings.alignment, Axis::Horizontal);
        for (TextCharacter& placed : line) {
            placed.origin = {placed.origin.x + left, -top - font.Ascender() * largest};
            placed.advance += left;
        }
        const float height = (font.Ascender() - font.Descender()) * largest;
        // Spacing after the last line is left out: two lines of height 60 at spacing 1.5 give 90 +
        // 60 = 150.
        layout.size = {std::max(layout.size.x, width), top + height};
        top += height * settings.lineSpacing;
    }

    // Negative when the block is too tall; the alignment then decides at which end it spills out.
    const float spare = settings.area.height - layout.size.y;
    for (TextCharacter& placed : layout.characters) {
        placed.origin.y += settings.area.Max().y - spare * AlignmentRatio(settings.alignment, Axis::Vertical);
        placed.quad = Rect::FromCorners(placed.origin + placed.glyph->bounds.Min() * placed.fontSize,
                                        placed.origin + placed.glyph->bounds.Max() * placed.fontSize);
    }
    return layout;
}

}
