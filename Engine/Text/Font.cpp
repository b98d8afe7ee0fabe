/*
 * Loads a typeface with FreeType and hands out measures, kerning and distance-field pictures of
 * its glyphs. Each is worked out on demand and cached in Face, whose maps keep entries in place,
 * so returned references last as long as the font. GlyphOf gives the index by which Kerning and
 * PictureOf look things up. PictureOf renders through FreeType's single glyph slot, and Store
 * copies the result to a texture page before another load overwrites it.
 */
#include "Engine/Text/Font.h"

#include "Engine/Base/Services.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Rendering/Texture.h"

#include <fmt/format.h>
#include <ft2build.h>
#include <stb_truetype.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <optional>
#include <unordered_map>

namespace Kestrane::Engine {

// `generation` is empty until the first load, so it then differs from every number.
struct DefaultFont {
    std::optional<std::int64_t> generation;
    std::shared_ptr<Font> font;
};

namespace {

constexpr int FieldPixelsPerEm = 64;
constexpr Vector2Int GlyphPageSize{1024, 512};

/// Keeps the default font loaded between scenes, as the content tree holds it.

[[maybe_unused]] const bool IsFontImporterRegistered = Assets::RegisterImporter(
    "Fonts/", [](const std::string& path) -> std::shared_ptr<Asset> { return std::make_shared<Font>(path); });

}

// Holds the open font, its caches and the place where the next picture goes.
struct Font::Face {
    Face() = default;
    // Closes the face along with the library. This runs before the members are destroyed, so
    // `bytes` is still there for it.
    ~Face() { FT_Done_FreeType(library); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    float ToEms(long units) const { return static_cast<float>(units) / static_cast<float>(face->units_per_EM); }
    /// Copies the rendered glyph to the next free place of a page.
    GlyphPicture Store(const FT_GlyphSlotRec& slot);

    // FreeType and stb_truetype both read from this buffer without copying it, so it must not
    // change or go away while they are in use.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    /// FreeType does not read kerning from the positioning table, where newer fonts keep it.
    stbtt_fontinfo kerningSource{};

    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<unsigned, float> kernings;
    std::unordered_map<unsigned, GlyphPicture> pictures;
    std::vector<std::shared_ptr<Texture>> pages;
    Vector2Int cursor;
    int rowHeight = 0;
};

// Fills pages row by row, from left to right. On a new page a picture of 40 by 50 pixels moves the
// cursor to x = 41 and sets the next row at y = 51.
GlyphPicture Font::Face::Store(const FT_GlyphSlotRec& slot) {
    const Vector2Int size(slot.bitmap.width, slot.bitmap.rows);
    // A picture larger than a page could never be placed, so it stays without a texture.
    if (size.x > GlyphPageSize.x || size.y > GlyphPageSize.y) {
        return {};
    }
    if (cursor.x + size.x > GlyphPageSize.x) {
        cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    }
    if (pages.empty() || cursor.y + size.y > GlyphPageSize.y) {
        pages.push_back(std::make_shared<Texture>(Pixels(GlyphPageSize)));
        cursor = {};
        rowHeight = 0;
    }
    Pixels& pixels = pages.back()->Edit();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Only the fourth byte of the pixel is written. `pitch` is the distance between bitmap
            // rows, which may exceed their width.
            pixels.Row(cursor.y + y)[(cursor.x + x) * 4 + 3] = slot.bitmap.buffer[y * slot.bitmap.pitch + x];
        }
    }
    const Vector2 page = GlyphPageSize;
    // bitmap_top is the height of the top edge above the baseline, so taking off the rows gives
    // the bottom edge.
    const Vector2 lowerLeft(slot.bitmap_left, slot.bitmap_top - size.y);
    const GlyphPicture picture{
        pages.back().get(),
        Rect::FromCorners(lowerLeft / float{FieldPixelsPerEm}, (lowerLeft + Vector2(size)) / float{FieldPixelsPerEm}),
        Rect::FromCorners(Vector2(cursor.x, cursor.y + size.y) / page, Vector2(cursor.x + size.x, cursor.y) / page)};
    // The spare pixel here and below keeps neighbouring pictures apart when the texture is
    // filtered.
    cursor.x += size.x + 1;
    rowHeight = std::max(rowHeight, size.y + 1);
    return picture;
}

KESTRANE_TYPE(Font);

void Font::Describe(Type<Font>& type) {
    type.Is<Asset>();
}

std::shared_ptr<Font> Font::Default() {
    auto& kept = Services::Get<DefaultFont>();
    // Loads again when the content generation changes. The number is stored after the load, so a
    // load that throws is tried again at the next call.
    if (const std::int64_t generation = ContentFiles::Generation(); kept.generation != generation) {
        kept.font = Assets::Load<Font>("Fonts/Quicksand-Bold");
        kept.generation = generation;
    }
    return kept.font;
}

void Font::ReadAside(std::shared_ptr<DefaultFont>& aside, const Action<>& read) {
    if (!aside) {
        aside = std::make_shared<DefaultFont>();
    }
    Services::RunWith(aside, read);
}

Font::Font(const std::string& path) : _face(std::make_unique<Face>()) {
    const std::string file = path + ".ttf";
    _face->bytes = ContentFiles::Read(file);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(_face->bytes.data());
    // Each step needs the one before, and the chain stops at the first failure. The throw then
    // destroys `_face`, which releases what was opened.
    if (FT_Init_FreeType(&_face->library) != 0 ||
        FT_New_Memory_Face(_face->library, bytes, static_cast<FT_Long>(_face->bytes.size()), 0, &_face->face) != 0 ||
        FT_Set_Pixel_Sizes(_face->face, 0, FieldPixelsPerEm) != 0 ||
        stbtt_InitFont(&_face->kerningSource, bytes, 0) == 0) {
        throw ContentError(fmt::format("{}: it is not a font", file));
    }
    // 0.1875 ems at 64 pixels per em is a spread of 12 pixels. "bsdf" is the FreeType module that
    // makes fields from bitmaps.
    const auto reach = static_cast<FT_Int>(FieldReach * FieldPixelsPerEm);
    FT_Property_Set(_face->library, "bsdf", "spread", &reach);
}

// Stands here because Face must be a complete type for unique_ptr to delete it.
Font::~Font() = default;

float Font::Ascender() const {
    return _face->ToEms(_face->face->ascender);
}

float Font::Descender() const {
    return _face->ToEms(_face->face->descender);
}

const Glyph& Font::GlyphOf(char32_t character) {
    Glyph& glyph = _face->glyphs[character];
    // A zero advance marks an entry not yet measured.
    if (glyph.advance == 0) {
        // A character the font lacks gets index 0, the font's own sign for a missing glyph.
        glyph.index = FT_Get_Char_Index(_face->face, character);
        // Without scaling the metrics are in font units, which ToEms divides: 500 units of 1000
        // per em are 0.5.
        if (FT_Load_Glyph(_face->face, glyph.index, FT_LOAD_NO_SCALE) == 0) {
            const FT_Glyph_Metrics& metrics = _face->face->glyph->metrics;
            glyph.advance = _face->ToEms(metrics.horiAdvance);
            glyph.bounds = {_face->ToEms(metrics.horiBearingX), _face->ToEms(metrics.horiBearingY - metrics.height),
                            _face->ToEms(metrics.width), _face->ToEms(metrics.height)};
        }
    }
    return glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    // TrueType glyph indices fit 16 bits, so a pair packs into one key: 3 and 5 give 196613.
    const auto [entry, isNew] = _face->kernings.try_emplace(left.index << 16U | right.index);
    if (isNew) {
        entry->second = _face->ToEms(stbtt_GetGlyphKernAdvance(&_face->kerningSource, static_cast<int>(left.index),
                                                               static_cast<int>(right.index)));
    }
    return entry->second;
}

const GlyphPicture& Font::PictureOf(const Glyph& glyph) {
    // The empty entry goes in first, so a blank or failed glyph is not tried again and keeps a
    // null texture.
    const auto [entry, isNew] = _face->pictures.try_emplace(glyph.index);
    // The field is made from the rendered shape, which is several times quicker than from the outline.
    if (isNew && glyph.bounds.width > 0 &&
        FT_Load_Glyph(_face->face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) == 0 &&
        FT_Render_Glyph(_face->face->glyph, FT_RENDER_MODE_SDF) == 0) {
        entry->second = _face->Store(*_face->face->glyph);
    }
    return entry->second;
}

}
