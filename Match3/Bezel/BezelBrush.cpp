/*
 * Adds or removes one corner at a map position by swapping the tile there for the one whose corner
 * mask fits. Paint and Erase read the present tile's mask, change one bit, look up the result with
 * FindTile and write it with SetTile, which informs the map's listener. The map is the only record
 * of the corners already set.
 */
#include "Match3/Bezel/BezelBrush.h"

#include <fmt/format.h>

namespace Kestrane::Match3::Runtime::inline Bezel {

namespace {

Tilemap& TilemapOf(const GameObject& brushTarget) {
    const Ref<Tilemap> tilemap = brushTarget.GetComponent<Tilemap>();
    if (!tilemap) {
        throw ArgumentError("Brush target contains no tilemap.");
    }
    return *tilemap;
}

}

KESTRANE_TYPE(BezelBrush);

void BezelBrush::Describe(Type<BezelBrush>& type) {
    type.Is<BaseScriptableObject>().Field("_tiles", &BezelBrush::_tiles);
}

void BezelBrush::Paint(Tilemap& tilemap, Vector2Int position, BezelTile::CellCornerType corner) const {
    const auto present = Cast<BezelTile>(tilemap.GetTile(position));
    // A present mask of 1 painted with BottomRight gives 1 | 4 = 5. An empty position counts as 0,
    // and a corner already set finds the same tile and writes nothing.
    if (const auto tile = FindTile(static_cast<int>(corner) | (present ? present->CornerType() : 0)); tile != present) {
        SetTile(tilemap, position, tile);
    }
}

void BezelBrush::Erase(Tilemap& tilemap, Vector2Int position, BezelTile::CellCornerType corner) const {
    if (const auto present = Cast<BezelTile>(tilemap.GetTile(position))) {
        SetTile(tilemap, position, FindTile(present->CornerType() & ~static_cast<int>(corner)));
    }
}

void BezelBrush::SetTile(Tilemap& tilemap, Vector2Int position, const std::shared_ptr<BezelTile>& tile) {
    const auto present = Cast<BezelTile>(tilemap.GetTile(position));
    // The listener is told before the write, while the map still holds the old tile.
    if (const auto listener = tilemap.GetComponent<ITilemapChangeListener>(); listener && present != tile) {
        listener->OnTileChanging(position, present, tile);
    }
    tilemap.SetTile(position, tile);
}

void BezelBrush::Paint(const GameObject& brushTarget, Vector2Int position) const {
    Paint(TilemapOf(brushTarget), position, _currentCornerType);
}

void BezelBrush::Erase(const GameObject& brushTarget, Vector2Int position) const {
    Erase(TilemapOf(brushTarget), position, _currentCornerType);
}

std::shared_ptr<BezelTile> BezelBrush::FindTile(int mask) const {
    std::shared_ptr<BezelTile> found;
    for (const auto& tile : _tiles) {
        // The exchange returns the earlier match, so a second tile with the same mask throws. The
        // search therefore runs through the whole list, and no match gives null.
        if (Required(tile).CornerType() == mask && std::exchange(found, tile)) {
            throw ContentError(fmt::format("Brush '{}' has several tiles for the corners {}", Name(), mask));
        }
    }
    return found;
}

}
