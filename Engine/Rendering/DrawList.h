#pragma once

#include "Engine/Rendering/Sprite.h"

namespace Kestrane::Engine {

enum class Shading {
    Plain,
    /// Fades out beyond the board's clip rectangle, as far as `Brush::parameters.x` says.
    ZoneClipped,
    /// The texture's alpha is a distance from an edge. `parameters` are the edge's value, and how many screen pixels
    /// one whole unit of that distance spans.
    DistanceField,
    /// Draws nothing, but marks the pixels that masked sprites are tested against.
    Mask,
};

enum class MaskInteraction { None, VisibleInside, VisibleOutside };

/// What one draw call has in common.
struct DrawState {
    /// None is plain white.
    const Texture* texture = nullptr;
    Shading shading = Shading::Plain;
    MaskInteraction mask = MaskInteraction::None;
    bool isOpaque = false;
    /// In the same space as the vertices.
    std::optional<Rect> clip;

    bool operator==(const DrawState&) const = default;
};

/// How the next shapes are drawn.
struct Brush {
    DrawState state;
    Color tint;
    bool isAdditive = false;
    float waveFactor = 0;
    Vector2 parameters;
};

/// The triangles of one pass, in order, with neighbours that can share a draw call joined. Positions are in the world
/// for a camera, and in pixels for the overlay.
class DrawList {
public:
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        /// Premultiplied; additive is alpha 0, so it needs no draw call of its own.
        std::array<std::uint8_t, 4> color;
        Vector3 parameters;
    };

    struct Batch {
        DrawState state;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    /// `uv` as `Sprite::Uv` gives it.
    void AddRect(const Brush& brush, const Matrix4& toWorld, Rect rect, Rect uv, Color color = {});
    /// The corners go round from the lower left, by the upper left.
    void AddQuad(const Brush& brush, const std::array<Vector2, 4>& corners, Rect uv,
                 const std::array<Color, 4>& colors);
    void AddVertex(const Brush& brush, Vector2 position, Vector2 uv, Color color);

    // These use the sprite's texture, whatever the brush has.
    void AddSprite(Brush brush, const Matrix4& toWorld, const Sprite& sprite, Rect rect, Color color = {});
    /// Keeps the sprite's border at `unitsPerPixel`, or smaller if the rectangle has no room for it.
    void AddSlicedSprite(Brush brush, const Matrix4& toWorld, const Sprite& sprite, Rect rect, float unitsPerPixel,
                         Color color = {});

    void Clear();
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    static Vertex MakeVertex(const Brush& brush, Vector2 position, Vector2 uv, Color color);
    /// Shapes of that state can be drawn in the batch's call, with the same pixels as in a call of their own.
    static bool Joins(const DrawState& batch, const DrawState& next);
    void Extend(const DrawState& state, std::size_t vertexCount);

    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
};

}
