/*
 * Lays out, measures and paints a text on a canvas, redoing the layout only when its inputs
 * change. The string passes through two caches: `Styled` turns it into characters with styles, and
 * `GetLayout` places those in the rectangle. Painting and link lookup work on that layout, while
 * `Measure` builds a throwaway one. `Invalidate` has to follow a change of the string or of how it
 * is parsed, because the layout's key holds neither. `PaintCoat` draws the placed glyphs once for
 * each layer.
 */
#include "Engine/Text/Text.h"

#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/CanvasPainter.h"

namespace Kestrane::Engine {

namespace {

// In ems.
constexpr float BoldGrowth = 0.02F;
constexpr float WidestOutline = 1.0F / 6;
// Measured from the baseline; the width is filled in for each character.
constexpr Rect UnderlineBand{0, -0.17F, 0, 0.07F};
/// The air above and below a block of lines, which need not fit.
constexpr float LineAir = 0.25F;

constexpr float ItalicSlant = 0.2F;
constexpr float ShrinkStep = 0.95F;

/// One pass over the characters: the shadow, the outline or the letters themselves.
struct TextCoat {
    Color color;
    /// How far it reaches beyond the letters, in ems.
    float growth = 0;
    // In the text's own units, not ems, so it stays the same when the text shrinks.
    Vector2 offset = {};
    bool takesTagColors = false;
};

void PaintCoat(const TextCoat& coat, std::span<const TextCharacter> characters, Font& font, const Matrix4& toWorld,
               CanvasPainter& painter) {
    const float pixelsPerUnit = painter.PixelsPerWorldUnit() * glm::length(Vector2(toWorld[1]));
    Brush brush = painter.GetBrush();
    brush.state.shading = Shading::DistanceField;
    for (const TextCharacter& placed : characters) {
        // A tag's color replaces the text's own but still takes its alpha, so tagged words fade
        // with the rest.
        const Color color = coat.takesTagColors && placed.style.color
                                ? *placed.style.color * Color::White().WithAlpha(coat.color.a)
                                : coat.color;
        // Scales ems to the character's size. Replacing the whole last column also puts its w back
        // to 1.
        Matrix4 fromEms(placed.fontSize);
        fromEms[3] = Vector4(placed.origin + coat.offset, 0, 1);
        // Comes before the slant is set, so the band under italics stays upright, and before the
        // texture check, so spaces are underlined too.
        if (placed.style.isUnderlined && coat.takesTagColors) {
            Rect band = UnderlineBand;
            band.width = (placed.advance - placed.origin.x) / placed.fontSize;
            painter.List().AddRect(painter.GetBrush(), toWorld * fromEms, band, {}, color);
        }
        const GlyphPicture& picture = font.PictureOf(*placed.glyph);
        if (picture.texture) {
            // Shears about the baseline: a point one em up moves 0.2 em to the right, and one on
            // the baseline stays.
            fromEms[1].x = placed.style.isItalic ? ItalicSlant * placed.fontSize : 0;
            const float sharpness = std::max(2 * Font::FieldReach * placed.fontSize * pixelsPerUnit, 1.0F);
            // Growth lowers the threshold from 0.5, the letter's own edge. With a sharpness of 10
            // it goes no lower than 0.05 + 0.03 = 0.08.
            const float growth = coat.growth + (placed.style.isBold ? BoldGrowth : 0);
            // The soft edge must end inside the field, or the glyph's whole quad would show.
            brush.parameters = {std::max(0.5F - growth / (2 * Font::FieldReach), 0.5F / sharpness + 0.03F), sharpness};
            brush.state.texture = picture.texture;
            painter.List().AddRect(brush, toWorld * fromEms, picture.bounds, picture.uv, color);
        }
    }
}

}

KESTRANE_TYPE(Text);

void Text::Describe(Type<Text>& type) {
    type.Is<Graphic>()
        .Field("_text", &Text::_text)
        .Field("_font", &Text::_font)
        .Field("_fontSize", &Text::_fontSize)
        .Field("_minFontSize", &Text::_minFontSize)
        .Field("_alignment", &Text::_alignment)
        .Field("_wrap", &Text::_wrap)
        .Field("_richText", &Text::_richText)
        .Field("_lineSpacing", &Text::_lineSpacing)
        .Field("_letterSpacing", &Text::_letterSpacing)
        .Field("_outlineWidth", &Text::_outlineWidth)
        .Field("_outlineColor", &Text::_outlineColor)
        .Field("_shadowOffset", &Text::_shadowOffset)
        .Field("_shadowColor", &Text::_shadowColor)
        .Method("SetText", &Text::SetText);
}

void Text::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        Invalidate();
    }
}

std::shared_ptr<Font> Text::GetFont() const {
    return _font ? _font : Font::Default();
}

void Text::SetRichText(bool isRich) {
    _richText = isRich;
    Invalidate();
}

const TextLayout& Text::GetLayout() {
    TextLayout::Settings settings = CurrentSettings();
    // The key is the settings at full size, taken before any shrinking. Storing the shrunken size
    // would never match the next call and would lay the text out every time.
    if (_laidOutFor != settings) {
        _laidOutFor = settings;
        // Reads `settings` by reference, so it judges the latest size. At size 48, a block may be
        // 12 units taller than the rectangle and still fit.
        const auto overflows = [&] {
            return _layout.hasBrokenWord || _layout.size.x > settings.area.width + 0.01F ||
                   _layout.size.y - LineAir * settings.fontSize > settings.area.height;
        };
        _layout = TextLayout::Build(Styled(), *GetFont(), settings);
        // From 48 with a minimum of 44 the sizes tried are 48, 45.6 and 44. The text may still
        // overflow at the minimum, where the loop ends.
        while (_minFontSize > 0 && settings.fontSize > _minFontSize && overflows()) {
            settings.fontSize = std::max(settings.fontSize * ShrinkStep, _minFontSize);
            _layout = TextLayout::Build(Styled(), *GetFont(), settings);
        }
    }
    return _layout;
}

std::optional<std::string> Text::LinkAt(Vector2 screenPoint) {
    const Vector2 point = Canvas::ScreenToLocalPoint(*GetTransform(), screenPoint);
    const Font& font = *GetFont();
    for (const TextCharacter& placed : Characters()) {
        // The cell runs from descender to ascender and from pen to pen, so a link also answers
        // between its strokes and on its spaces.
        const Rect cell = Rect::FromCorners({placed.origin.x, placed.origin.y + font.Descender() * placed.fontSize},
                                            {placed.advance, placed.origin.y + font.Ascender() * placed.fontSize});
        if (placed.style.link >= 0 && cell.Contains(point)) {
            return Styled().links[placed.style.link];
        }
    }
    return std::nullopt;
}

LayoutSizes Text::Measure(Axis axis) {
    TextLayout::Settings settings = CurrentSettings();
    // The preferred width is that of the unwrapped lines. The height depends on wrapping at the
    // current width, so the width must be settled first.
    settings.wraps = settings.wraps && axis == Axis::Vertical;
    return {.preferred = TextLayout::Build(Styled(), *GetFont(), settings).size[static_cast<int>(axis)]};
}

void Text::Paint(CanvasPainter& painter) {
    if (GetColor().a <= 0) {
        return;
    }
    std::span<const TextCharacter> characters = Characters();
    characters = characters.first(Math::Clamp(_maxVisibleCharacters, 0, static_cast<int>(characters.size())));
    const Color fade = Color::White().WithAlpha(GetColor().a);
    // Turns canvas units into ems: at size 48 a width of 4 gives 0.083, and 12 gives 0.25, which
    // is cut to a sixth.
    const float outline = _outlineWidth > 0 ? std::min(_outlineWidth / _fontSize, WidestOutline) : 0;
    const Matrix4 toWorld = painter.ToWorld(*GetTransform());
    Font& font = *GetFont();
    // Painted from back to front. The shadow grows by the outline's width to match the outlined
    // shape.
    if (_shadowColor.a > 0) {
        PaintCoat({.color = _shadowColor * fade, .growth = outline, .offset = _shadowOffset}, characters, font, toWorld,
                  painter);
    }
    if (outline > 0) {
        PaintCoat({.color = _outlineColor * fade, .growth = outline}, characters, font, toWorld, painter);
    }
    PaintCoat({.color = GetColor(), .takesTagColors = true}, characters, font, toWorld, painter);
}

void Text::OnFieldsAnimated() {
    Component::OnFieldsAnimated();
    // A fade needs no new layout, and a change of size is noticed by itself.
    if (_laidOutFor != CurrentSettings()) {
        Layout::MarkDirty(*this);
    }
}

// An empty key differs from any settings, which forces the next `GetLayout` to build.
void Text::Invalidate() {
    _styled.reset();
    _laidOutFor.reset();
    Layout::MarkDirty(*this);
}

const StyledText& Text::Styled() {
    if (!_styled) {
        _styled = _richText ? StyledText::Parse(_text, _fontSize) : StyledText::Plain(_text);
    }
    return *_styled;
}

TextLayout::Settings Text::CurrentSettings() const {
    // Filled by position, so the order must follow the fields of `TextLayout::Settings`.
    return {LocalRect(), _fontSize, _alignment, _wrap, _lineSpacing, _letterSpacing};
}

}
