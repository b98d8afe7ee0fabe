#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Engine.h"

namespace Kestrane::Engine {

struct DefaultFont;

class Texture;

/// The measures of a character, in ems, from the pen on the baseline.
struct Glyph {
    unsigned index = 0;
    float advance = 0;
    Rect bounds;
};

/// A glyph's distance field: 0.5 on the outline, falling to 0 at `Font::FieldReach` outside it.
struct GlyphPicture {
    Texture* texture = nullptr;
    /// In ems, with the field's margin.
    Rect bounds;
    Rect uv;
};

/// A typeface, "Fonts/Name". Measuring needs no graphics device; a glyph is rasterised when it is first drawn.
class Font final : public Asset {
public:
    static constexpr float FieldReach = 0.1875F;

    static void Describe(Type<Font>& type);
    static std::shared_ptr<Font> Default();
    /// Runs `read` with the default font of `aside`, made empty when it is, and kept there for the next call.
    static void ReadAside(std::shared_ptr<DefaultFont>& aside, const Action<>& read);

    /// Throws `ContentError` if the file is missing or not a font.
    explicit Font(const std::string& path);
    ~Font() override;

    float Ascender() const;
    /// Negative.
    float Descender() const;
    const Glyph& GlyphOf(char32_t character);
    float Kerning(const Glyph& left, const Glyph& right) const;
    const GlyphPicture& PictureOf(const Glyph& glyph);

private:
    struct Face;

    std::unique_ptr<Face> _face;
};

}
