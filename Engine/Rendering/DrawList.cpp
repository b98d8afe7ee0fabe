/*
 * Collects shapes as one run of triangle vertices, cut into batches that name a state and a span
 * of that run. The shape methods come down to `AddQuad` or `AddVertex`, which first call `Extend`
 * to open or lengthen a batch and then append what `MakeVertex` packs. That order matters, because
 * a new batch starts at the vertex count of the moment.
 */
#include "Engine/Rendering/DrawList.h"

namespace Kestrane::Engine {

void DrawList::AddRect(const Brush& brush, const Matrix4& toWorld, Rect rect, Rect uv, Color color) {
    // Negative sizes pass and give a mirrored rectangle.
    if (color.a * brush.tint.a <= 0 || rect.width == 0 || rect.height == 0) {
        return;
    }
    const Vector2 origin = toWorld * Vector4(rect.x, rect.y, 0, 1);
    // The matrix's first two columns are its x and y axes, so the other corners follow by adding
    // edges to the origin.
    const Vector2 right = Vector2(toWorld[0]) * rect.width;
    const Vector2 up = Vector2(toWorld[1]) * rect.height;
    AddQuad(brush, {origin, origin + up, origin + up + right, origin + right}, uv, {color, color, color, color});
}

void DrawList::AddQuad(const Brush& brush, const std::array<Vector2, 4>& corners, Rect uv,
                       const std::array<Color, 4>& colors) {
    const std::array<Vertex, 4> quad{MakeVertex(brush, corners[0], uv.Min(), colors[0]),
                                     MakeVertex(brush, corners[1], {uv.x, uv.Max().y}, colors[1]),
                                     MakeVertex(brush, corners[2], uv.Max(), colors[2]),
                                     MakeVertex(brush, corners[3], {uv.Max().x, uv.y}, colors[3])};
    Extend(brush.state, 6);
    // Two triangles that share the diagonal from corner 0 to corner 2.
    _vertices.insert(_vertices.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
}

// The list is drawn as separate triangles, so a caller has to add three vertices in a row with the
// same state.
void DrawList::AddVertex(const Brush& brush, Vector2 position, Vector2 uv, Color color) {
    Extend(brush.state, 1);
    _vertices.push_back(MakeVertex(brush, position, uv, color));
}

void DrawList::AddSprite(Brush brush, const Matrix4& toWorld, const Sprite& sprite, Rect rect, Color color) {
    // The brush is a copy, so the caller's keeps its texture. The batch stores a bare pointer: the
    // texture has to live until the list is drawn or cleared.
    brush.state.texture = sprite.GetTexture().get();
    AddRect(brush, toWorld, rect, sprite.Uv(), color);
}

void DrawList::AddSlicedSprite(Brush brush, const Matrix4& toWorld, const Sprite& sprite, Rect rect,
                               float unitsPerPixel, Color color) {
    brush.state.texture = sprite.GetTexture().get();
    const Vector2 low(sprite.Border().x, sprite.Border().y);
    const Vector2 high(sprite.Border().z, sprite.Border().w);
    // The units that the rectangle can give each border pixel. Borders of 20 and 20 in a width of
    // 30 allow 0.75, so at 1 unit per pixel they shrink to 15 each and `AddRect` skips the middle
    // column. The small divisor bound serves sprites without a border.
    const Vector2 room = glm::max(rect.Size(), 0.0F) / glm::max(low + high, 1e-3F);
    // One scale for both directions, so the corners keep their proportions.
    const float scale = std::min({unitsPerPixel, room.x, room.y});

    const Rect uv = sprite.Uv();
    const Vector2 uvPerPixel = uv.Size() / sprite.PixelSize();
    const std::array<Vector2, 4> edges{rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    const std::array<Vector2, 4> uvEdges{uv.Min(), uv.Min() + low * uvPerPixel, uv.Max() - high * uvPerPixel, uv.Max()};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto slice = [&](const std::array<Vector2, 4>& lines) {
                return Rect::FromCorners({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
            };
            AddRect(brush, toWorld, slice(edges), slice(uvEdges), color);
        }
    }
}

void DrawList::Clear() {
    _vertices.clear();
    _batches.clear();
}

DrawList::Vertex DrawList::MakeVertex(const Brush& brush, Vector2 position, Vector2 uv, Color color) {
    const Color tinted = color * brush.tint;
    const float alpha = Math::Clamp01(tinted.a);
    const auto toByte = [alpha](float channel) {
        // Full red at alpha 0.2 becomes 51, and so does the alpha byte, unless the brush is
        // additive. Channels are limited to 1 before alpha is applied.
        return static_cast<std::uint8_t>(std::lrint(Math::Clamp01(channel) * alpha * 255));
    };
    // Plain shading reads no parameters; with none, it draws alike under the board's fading, and can join its call.
    const Vector2 parameters = brush.state.shading == Shading::Plain ? Vector2() : brush.parameters;
    return {position,
            uv,
            {toByte(tinted.r), toByte(tinted.g), toByte(tinted.b), toByte(brush.isAdditive ? 0 : 1)},
            {parameters, brush.waveFactor}};
}

// Works one way only: a plain shape may enter a clipped batch, but a clipped shape cannot enter a
// plain one, whose shading would not fade it. Texture, mask, opacity and clip have to agree in
// both cases.
bool DrawList::Joins(const DrawState& batch, const DrawState& next) {
    if (batch == next) {
        return true;
    }
    // The board fades nothing whose fading parameter is nought, and plain vertices carry nought.
    DrawState faded = next;
    faded.shading = Shading::ZoneClipped;
    return batch.shading == Shading::ZoneClipped && next.shading == Shading::Plain && batch == faded;
}

void DrawList::Extend(const DrawState& state, std::size_t vertexCount) {
    // Looks at the last batch alone; joining an earlier one would change which shape covers which.
    if (_batches.empty() || !Joins(_batches.back().state, state)) {
        _batches.push_back({state, _vertices.size(), 0});
    }
    _batches.back().count += vertexCount;
}

}
