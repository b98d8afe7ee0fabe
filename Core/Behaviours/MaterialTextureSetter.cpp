/*
 * Passes a sprite's texture to the mesh renderer through a property block during Init, holding on
 * to the texture itself so that the sprite reference can be dropped.
 */
#include "Core/Behaviours/MaterialTextureSetter.h"

#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Sprite.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

KESTRANE_TYPE(MaterialTextureSetter);

void MaterialTextureSetter::Describe(Type<MaterialTextureSetter>& type) {
    type.Is<BaseBehaviour, IInitable>().Field("_sprite", &MaterialTextureSetter::_sprite);
}

void MaterialTextureSetter::Init() {
    if (const std::shared_ptr<Texture> texture = TextureInstance()) {
        const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
        // Starts from the renderer's current block, so that properties already set there survive
        // when it is put back.
        MaterialPropertyBlock properties = renderer->GetPropertyBlock();
        properties.SetTexture("_MainTex", texture);
        renderer->SetPropertyBlock(std::move(properties));
    }
    // The texture stays in use; the sprite asset may now be released.
    _sprite = nullptr;
}

std::shared_ptr<Texture> MaterialTextureSetter::TextureInstance() {
    // Once taken, the texture is reused, so a second Init still works although _sprite is null by
    // then.
    if (!_textureInstance && _sprite) {
        _textureInstance = _sprite->GetTexture();
    }
    return _textureInstance;
}

}
