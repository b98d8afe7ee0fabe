#pragma once

#include "Engine/Rendering/DrawList.h"

#include <unordered_map>

namespace Kestrane::Engine {

/// All that talks to OpenGL ES: the shaders, the textures that are on the device, and the draw calls.
class GlDevice {
public:
    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    /// Where the target's pixel (0, 0) of what follows lies in the window, since the screen can be a part of it.
    void SetOrigin(Vector2Int origin) { _origin = origin; }
    void Clear(Rect pixels, Color color);
    /// Shows the list's rectangle `shown` in `pixels` of the target.
    void Draw(const DrawList& list, Rect shown, Rect pixels);
    /// Runs `draw` with a picture of that size as the target.
    Pixels DrawToPixels(Vector2Int size, const Action<>& draw);
    /// Puts a picture on the device now, unless it is there already, so that its first draw need not.
    void Prepare(const Texture& texture);
    /// Frees the textures that are gone, or that come from a file and have not been drawn for a while.
    void ReleaseIdleTextures();

private:
    struct DeviceTexture {
        Ref<const Texture> source;
        unsigned name = 0;
        int version = -1;
        double lastUse = 0;
    };

    /// Compiled on first use, since most runs never need some of them.
    unsigned Program(Shading shading);
    void Bind(const Texture& texture);
    /// The texture's entry, its pixels on the device and up to date.
    DeviceTexture& Resident(const Texture& texture);
    static void Upload(const Texture& texture);
    static void SetUniforms(unsigned program, Rect shown);
    static void SetBlendAndStencil(const DrawState& state);

    std::array<unsigned, 4> _programs{};
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    Texture _white;
    std::unordered_map<int, DeviceTexture> _textures;
    Vector2Int _origin{};
};

}
