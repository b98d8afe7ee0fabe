/*
 * Keeps a grid's tiles in an ordered map that holds only the filled places, and draws a sprite for
 * each. The sprite is picked once, when the tile is set, so drawing never asks the tile again.
 */
#include "Engine/Rendering/Tilemap.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(Tile);
KESTRANE_TYPE(Tilemap);
KESTRANE_TYPE(TilemapRenderer);

void Tile::Describe(Type<Tile>& type) {
    type.Is<Asset>().Field("_sprite", &Tile::_sprite);
}

void Tilemap::Describe(Type<Tilemap>& type) {
    type.Is<Component>()
        .Field("_cellSize", &Tilemap::_cellSize)
        .Field("_tileAnchor", &Tilemap::_tileAnchor)
        .Field("_color", &Tilemap::_color);
}

// Floors rather than truncates, so that -0.5 falls in cell -1 and not 0. The tolerance is in
// cells, not units: 2.9995 becomes 3.0005 and falls in cell 3.
Vector2Int Tilemap::WorldToCell(Vector3 world) const {
    constexpr float Tolerance = 1e-3F;
    const Vector2 cell = Vector2(GetTransform()->InverseTransformPoint(world)) / _cellSize + Tolerance;
    return {Math::FloorToInt(cell.x), Math::FloorToInt(cell.y)};
}

std::shared_ptr<Tile> Tilemap::GetTile(Vector2Int position) const {
    const auto found = _places.find({position.x, position.y});
    return found == _places.end() ? nullptr : found->second.tile;
}

void Tilemap::SetTile(Vector2Int position, std::shared_ptr<Tile> tile) {
    if (!tile) {
        _places.erase({position.x, position.y});
        return;
    }
    // Finds the old place with its colour, or makes a new one. Clearing a place first loses its
    // colour.
    Place& place = _places[{position.x, position.y}];
    // Must come before the move, which leaves `tile` empty.
    place.sprite = tile->PickSprite();
    place.tile = std::move(tile);
}

Color Tilemap::GetColor(Vector2Int position) const {
    const auto found = _places.find({position.x, position.y});
    return found == _places.end() ? Color::White() : found->second.color;
}

void Tilemap::SetColor(Vector2Int position, Color color) {
    if (const auto found = _places.find({position.x, position.y}); found != _places.end()) {
        found->second.color = color;
    }
}

void TilemapRenderer::Describe(Type<TilemapRenderer>& type) {
    // Draw dereferences the map unchecked, and so relies on this.
    type.Is<Renderer>().Requires<Tilemap>();
}

void TilemapRenderer::Draw(DrawList& list) {
    const Tilemap& map = *GetComponent<Tilemap>();
    const Brush brush = MakeBrush();
    for (const auto& [position, place] : map._places) {
        if (place.sprite) {
            // Puts the sprite's pivot on the place's anchor: place (2, 0) of a default map has it
            // at (2.5, 0.5), so a centred 1x1 sprite starts at (2, 0).
            const Vector2 min =
                map.TilePosition({position.first, position.second}) - place.sprite->Size() * place.sprite->Pivot();
            list.AddSprite(brush, GetTransform()->LocalToWorld(), *place.sprite,
                           Rect::FromCorners(min, min + place.sprite->Size()), place.color * map._color);
        }
    }
}

}
