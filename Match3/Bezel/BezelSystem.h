#pragma once

#include "Core/Containers/KeyValueList.h"
#include "Match3/Bezel/BezelBrush.h"

namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}

namespace Kestrane::Match3::Runtime::inline Bezel {

/// Draws borders around cells. A cell marks its four corners; tile (x, y) is the lower left corner of cell (x, y).
class BezelSystem final : public BaseBehaviour, public virtual IInjectable {
public:
    using TilemapDictionary = KeyValueList<std::shared_ptr<BezelBrush>, Ref<Tilemap>>;

    static void Describe(Type<BezelSystem>& type);

    void InjectDependencies(DependencyContainer& container) override;

    Ref<Tilemap> GetTilemapByBrush(const std::shared_ptr<BezelBrush>& brush) const {
        return _tilemaps.FindFirstOrDefault(brush);
    }
    // Without a tile map, on the brush's own.
    void Paint(const std::shared_ptr<BezelBrush>& brush, Vector2Int cellPosition, Ref<Tilemap> tilemap = {}) const;
    void Erase(const std::shared_ptr<BezelBrush>& brush, Vector2Int cellPosition, Ref<Tilemap> tilemap = {}) const;

    static Vector2Int GetOffset(BezelTile::CellCornerType corner);
    Vector2Int GridToTilemap(const Tilemap& tilemap, Vector2Int gridPosition) const;

private:
    void OnDisable() override;

    TilemapDictionary _tilemaps;
    Ref<GridSystem> _gridSystem;
};

}
