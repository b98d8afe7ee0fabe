#pragma once

#include "Engine/Rendering/Sprite.h"

namespace Kestrane::Core::Runtime::inline Extensions {

class SpriteExtensions {
public:
    /// The texture that holds the sprite, an atlas page when it is packed.
    static const std::shared_ptr<Texture>& GetPackedTexture(const Sprite& sprite) { return sprite.GetTexture(); }
    /// Where the sprite lies in that texture, in texture coordinates.
    static Rect GetPackedUV(const Sprite& sprite) { return sprite.Uv(); }
};

}
