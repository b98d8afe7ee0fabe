#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Rendering/Texture.h"

namespace Kestrane::Engine {

struct AtlasPages;

/// A part of a texture with a pivot. The content build makes one of each picture under `Art/`.
class Sprite final : public Asset {
public:
    static constexpr float DefaultPixelsPerUnit = 100;
    /// Where each sprite's page, its size and the sprite's place on it are written: {"Art/Board/Bomb": {"page": ...}}.
    static constexpr std::string_view Index = "Art/Sprites.json";
    /// The most pixels that a picture page holds: a page is decoded whole, in one frame, and one this large takes some
    /// 30 ms on a desktop. The content build packs its pages within it, and a downloaded page larger is refused.
    static constexpr std::int64_t PageMaxPixels = 1280 * 720;

    /// Runs `read` on the picture pages `aside`, made empty when it is, and kept there for the next call.
    static void ReadAside(std::shared_ptr<AtlasPages>& aside, const Action<>& read);

    /// `textureRect` is in pixels from the texture's upper left corner.
    Sprite(std::shared_ptr<Texture> texture, Rect textureRect, Vector2 pivot = {0.5F, 0.5F},
           float pixelsPerUnit = DefaultPixelsPerUnit, Vector4 border = {});

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    /// The texture coordinates of its lower left corner, and the way from there to its upper right one.
    Rect Uv() const;
    Vector2 PixelSize() const { return _textureRect.Size(); }
    Vector2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// The left, bottom, right and top edges that slicing does not stretch, in pixels.
    Vector4 Border() const { return _border; }
    /// In world units.
    Vector2 Size() const { return PixelSize() / _pixelsPerUnit; }

private:
    std::shared_ptr<Texture> _texture;
    Rect _textureRect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    Vector4 _border;
};

}
