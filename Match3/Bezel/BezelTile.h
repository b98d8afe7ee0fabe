#pragma once

#include "Engine/Rendering/Tilemap.h"

namespace Kestrane::Match3::Runtime::inline Bezel {

/// The piece of border at a point where up to four cells meet.
class BezelTile final : public Tile {
public:
    /// Bit flags: which corner of a cell the point is.
    enum class CellCornerType { None = 0, TopLeft = 1, TopRight = 2, BottomRight = 4, BottomLeft = 8 };

    static void Describe(Type<BezelTile>& type);
    static constexpr int ResetUnusedBits(int mask) { return mask & 15; }

    /// The corners that it stands for, as a mask of `CellCornerType`.
    int CornerType() const { return ResetUnusedBits(_cornerType); }
    std::shared_ptr<Sprite> DefaultSprite() const override { return _defaultSprite; }
    /// The default sprite or one of the others, by chance.
    std::shared_ptr<Sprite> PickSprite() const override;

private:
    int _cornerType = 0;
    std::shared_ptr<Sprite> _defaultSprite;
    std::vector<std::shared_ptr<Sprite>> _additionalSprites;
};

/// A component on a tile map's object that hears of a tile's replacement beforehand. Either tile may be null.
class ITilemapChangeListener {
public:
    virtual ~ITilemapChangeListener() = default;
    virtual void OnTileChanging(Vector2Int position, const std::shared_ptr<BezelTile>& oldTile,
                                const std::shared_ptr<BezelTile>& newTile) = 0;
};

}
