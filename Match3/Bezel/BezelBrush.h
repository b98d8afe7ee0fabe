#pragma once

#include "Core/Core.h"
#include "Match3/Bezel/BezelTile.h"

namespace Kestrane::Match3::Runtime::inline Bezel {

/// One style of border: a tile for each combination of corners.
class BezelBrush final : public BaseScriptableObject {
public:
    static void Describe(Type<BezelBrush>& type);

    void Paint(Tilemap& tilemap, Vector2Int position, BezelTile::CellCornerType corner) const;
    void Erase(Tilemap& tilemap, Vector2Int position, BezelTile::CellCornerType corner) const;
    /// Tells the map's listener first, if the tile is a different one.
    static void SetTile(Tilemap& tilemap, Vector2Int position, const std::shared_ptr<BezelTile>& tile);

    // For painting by hand, with the current corner, on the tile map of an object.
    BezelTile::CellCornerType CurrentCornerType() const { return _currentCornerType; }
    void SetCurrentCornerType(BezelTile::CellCornerType corner) { _currentCornerType = corner; }
    void Paint(const GameObject& brushTarget, Vector2Int position) const;
    void Erase(const GameObject& brushTarget, Vector2Int position) const;

private:
    std::shared_ptr<BezelTile> FindTile(int mask) const;

    std::vector<std::shared_ptr<BezelTile>> _tiles;
    BezelTile::CellCornerType _currentCornerType = BezelTile::CellCornerType::None;
};

}
