/*
 * Keeps the named values that drawing looks up. A name that was never set is no error: it gives a
 * neutral answer, such as a scale of 1 or no texture.
 */
#include "Engine/Rendering/Material.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(Material);

void Material::Describe(Type<Material>& type) {
    type.Is<Asset>()
        .Field("_color", &Material::_color)
        .Field("_isAdditive", &Material::_isAdditive)
        .Field("_isOpaque", &Material::_isOpaque)
        .Field("_waveFactor", &Material::_waveFactor);
}

Vector2 Material::TextureScale(const std::string& name) const {
    const auto found = _textureScales.find(name);
    return found == _textureScales.end() ? Vector2(1, 1) : found->second;
}

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    const auto found = _floats.find(name);
    // The 0 for an unset name leaves zone clipping off in `Renderer::MakeBrush`.
    return found == _floats.end() ? 0 : found->second;
}

std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found == _textures.end() ? nullptr : found->second;
}

void ShaderGlobals::SetFloatArray(const std::string& name, std::span<const float> values) {
    // Replaces the whole entry, its length and width included, so nothing of a longer earlier
    // array remains.
    Services::Get<ShaderGlobals>()._values[name] = {1, {values.begin(), values.end()}};
}

void ShaderGlobals::SetVectorArray(const std::string& name, std::span<const Vector4> values) {
    // Starts from an empty entry and appends: two vectors end as eight numbers with width 4.
    Value& value = Services::Get<ShaderGlobals>()._values[name] = {4, {}};
    for (const Vector4& vector : values) {
        value.numbers.insert(value.numbers.end(), {vector.x, vector.y, vector.z, vector.w});
    }
}

std::span<const float> ShaderGlobals::Get(const std::string& name) {
    const auto found = All().find(name);
    // The span views the stored numbers without copying them, so it must not be kept past the next
    // change to that name.
    return found == All().end() ? std::span<const float>() : found->second.numbers;
}

}
