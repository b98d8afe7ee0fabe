#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class Sprite;
}

namespace Kestrane::Core::Runtime::inline Behaviours {

/// Gives its mesh renderer a sprite's texture, and then lets go of the sprite.
class MaterialTextureSetter final : public BaseBehaviour, public virtual IInitable {
public:
    static void Describe(Type<MaterialTextureSetter>& type);

    void Init() override;

private:
    std::shared_ptr<Sprite> _sprite;
};

}
