#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class Sprite;
class Texture;
}

namespace Kestrane::Core::Runtime::inline Behaviours {

/// Gives its mesh renderer a sprite's texture, and then lets go of the sprite.
class MaterialTextureSetter final : public BaseBehaviour, public virtual IInitable {
public:
    static void Describe(Type<MaterialTextureSetter>& type);

    void Init() override;

private:
    /// Taken from the sprite on first need, and kept once the sprite has been let go.
    std::shared_ptr<Texture> TextureInstance();

    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Texture> _textureInstance;
};

}
