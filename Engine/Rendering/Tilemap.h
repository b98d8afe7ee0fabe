#pragma once

#include "Engine/Rendering/Renderer.h"

#include <map>

namespace Kestrane::Engine {

/// What a place of a tile map shows.
class Tile : public Asset {
public:
    static void Describe(Type<Tile>& type);

    virtual std::shared_ptr<Sprite> DefaultSprite() const { return _sprite; }
    /// Asked each time the tile is put in a place.
    virtual std::shared_ptr<Sprite> PickSprite() const { return DefaultSprite(); }

private:
    std::shared_ptr<Sprite> _sprite;
};

/// A grid of tiles. Place (0, 0) has its lower left corner at the object's origin.
class Tilemap final : public Component {
public:
    static void Describe(Type<Tilemap>& type);

    Vector2 CellSize() const { return _cellSize; }
    /// A point on an edge, or a rounding error short of it, lies in the place after that edge.
    Vector2Int WorldToCell(Vector3 world) const;
    /// Where the place's tile is drawn: at the map's anchor within it.
    Vector3 GetCellCenterWorld(Vector2Int position) const {
        return GetTransform()->TransformPoint({TilePosition(position), 0});
    }

    std::shared_ptr<Tile> GetTile(Vector2Int position) const;
    /// Null clears the place. A place keeps its colour when its tile is replaced.
    void SetTile(Vector2Int position, std::shared_ptr<Tile> tile);
    void ClearAllTiles() { _places.clear(); }
    int TileCount() const { return static_cast<int>(_places.size()); }

    /// White where there is no tile, and setting it there does nothing.
    Color GetColor(Vector2Int position) const;
    void SetColor(Vector2Int position, Color color);
    /// Multiplies every tile's.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

private:
    friend class TilemapRenderer;

    struct Place {
        std::shared_ptr<Tile> tile;
        std::shared_ptr<Sprite> sprite;
        Color color;
    };

    Vector2 TilePosition(Vector2Int position) const { return (Vector2(position) + _tileAnchor) * _cellSize; }

    Vector2 _cellSize{1, 1};
    Vector2 _tileAnchor{0.5F, 0.5F};
    Color _color;
    std::map<std::pair<int, int>, Place> _places;
};

/// Draws the tile map on its object.
class TilemapRenderer final : public Renderer {
public:
    static void Describe(Type<TilemapRenderer>& type);

    void Draw(DrawList& list) override;
};

}
