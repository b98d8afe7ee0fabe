#pragma once

#include "Engine/Rendering/Texture.h"

#include <map>

namespace Kestrane::Engine {

/// How a renderer's picture is put on screen. A renderer without one draws it plainly.
class Material final : public Asset {
public:
    static void Describe(Type<Material>& type);

    /// Multiplies the renderer's own colour.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// How often a texture repeats. A line repeats its picture by "_MainTex".
    Vector2 TextureScale(const std::string& name) const;
    void SetTextureScale(const std::string& name, Vector2 scale) { _textureScales[name] = scale; }

    bool IsAdditive() const { return _isAdditive; }
    bool IsOpaque() const { return _isOpaque; }
    float WaveFactor() const { return _waveFactor; }

private:
    Color _color;
    bool _isAdditive = false;
    /// Ignores what is behind it, which makes a backdrop cheaper.
    bool _isOpaque = false;
    /// How far the wave of a blast moves it.
    float _waveFactor = 0;
    std::map<std::string, Vector2> _textureScales;
};

/// Values that one renderer has for itself. Above 0, "_ZoneClippingFactor" fades it out beyond the global
/// "_worldClipRect"; "_MainTex" replaces its texture.
class MaterialPropertyBlock {
public:
    float GetFloat(std::string_view name) const;
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture) { _textures[name] = std::move(texture); }

private:
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
};

/// Values that every shader sees, by name.
class ShaderGlobals {
public:
    struct Value {
        /// 1 for floats and 4 for vectors.
        int width = 1;
        std::vector<float> numbers;
    };

    static void SetFloat(const std::string& name, float value) { SetFloatArray(name, {&value, 1}); }
    static void SetVector(const std::string& name, Vector4 value) { SetVectorArray(name, {&value, 1}); }
    static void SetFloatArray(const std::string& name, std::span<const float> values);
    static void SetVectorArray(const std::string& name, std::span<const Vector4> values);

    /// The numbers under a name, a vector's four in a row; none if it was never set.
    static std::span<const float> Get(const std::string& name);
    static const std::map<std::string, Value>& All() { return Services::Get<ShaderGlobals>()._values; }

private:
    std::map<std::string, Value> _values;
};

}
