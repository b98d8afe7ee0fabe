/*
 * Turns painting or erasing a cell into four brush strokes, one at each of its corner points. Each
 * point goes from grid to world to tile map coordinates, so the map may be laid out differently
 * from the grid. Neighbouring cells share points, and their bits combine in one tile there.
 */
#include "Match3/Bezel/BezelSystem.h"

#include "Match3/Grid/GridSystem.h"

#include <array>

namespace Kestrane::Match3::Runtime::inline Bezel {

namespace {

using Corner = BezelTile::CellCornerType;

constexpr std::array CellCorners{Corner::TopLeft, Corner::TopRight, Corner::BottomRight, Corner::BottomLeft};

}

KESTRANE_TYPE(BezelSystem);

void BezelSystem::Describe(Type<BezelSystem>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("_tilemaps", &BezelSystem::_tilemaps);
}

void BezelSystem::InjectDependencies(DependencyContainer& container) {
    _gridSystem = container.Resolve<GridSystem>();
}

void BezelSystem::OnDisable() {
    for (const Ref<Tilemap>& tilemap : _tilemaps.Values()) {
        // A tile map may already be gone when this is disabled.
        if (tilemap) {
            tilemap->GetTransform()->SetLocalScale({1, 1, 1});
            tilemap->ClearAllTiles();
        }
    }
}

void BezelSystem::Paint(const std::shared_ptr<BezelBrush>& brush, Vector2Int cellPosition, Ref<Tilemap> tilemap) const {
    // A given tile map wins. Otherwise the brush needs an entry in _tilemaps, because the result
    // is dereferenced.
    Tilemap& map = tilemap ? *tilemap : *GetTilemapByBrush(brush);
    // Cell (2, 3) touches the points (2, 4), (3, 4), (3, 3) and (2, 3). Cell (3, 3) also touches
    // (3, 4), but as its TopLeft.
    for (const Corner corner : CellCorners) {
        Required(brush).Paint(map, GridToTilemap(map, cellPosition + GetOffset(corner)), corner);
    }
}

void BezelSystem::Erase(const std::shared_ptr<BezelBrush>& brush, Vector2Int cellPosition, Ref<Tilemap> tilemap) const {
    Tilemap& map = tilemap ? *tilemap : *GetTilemapByBrush(brush);
    for (const Corner corner : CellCorners) {
        // Clears only this cell's bit, so a neighbour keeps its part of the shared point.
        Required(brush).Erase(map, GridToTilemap(map, cellPosition + GetOffset(corner)), corner);
    }
}

Vector2Int BezelSystem::GetOffset(Corner corner) {
    switch (corner) {
        case Corner::TopLeft: return {0, 1};
        case Corner::TopRight: return {1, 1};
        case Corner::BottomRight: return {1, 0};
        case Corner::BottomLeft: return {0, 0};
        // None and combined flags have no single offset.
        default: throw ArgumentOutOfRangeError("corner");
    }
}

Vector2Int BezelSystem::GridToTilemap(const Tilemap& tilemap, Vector2Int gridPosition) const {
    return tilemap.WorldToCell(_gridSystem->GridToWorld(gridPosition));
}

}
