#pragma once

#include "Core/Core.h"
#include "Engine/Collections/OrderedMap.h"
#include "Match3/Bezel/BezelTile.h"

namespace Kestrane::Match3::Runtime::inline Bezel {

/// Cross-fades the tiles of its map that change in play, leaving a picture of the old tile behind meanwhile.
class TilemapFader final : public BaseBehaviour, public ITilemapChangeListener, public virtual IDisposable {
public:
    static void Describe(Type<TilemapFader>& type);

    void OnTileChanging(Vector2Int position, const std::shared_ptr<BezelTile>& oldTile,
                        const std::shared_ptr<BezelTile>& newTile) override;
    void Dispose() override;

private:
    struct TileFader {
        float elapsed = std::numeric_limits<float>::max();
        /// The tile changed in this frame, from this one.
        bool isDirty = false;
        std::shared_ptr<BezelTile> oldTile;
        float oldAlpha = 0;
        Ref<GameObject> debris;
    };

    void Awake() override;
    void LateUpdate() override;
    void BeginFade(Vector2Int position, TileFader& fader);
    void CreateDebris(Vector2Int position, TileFader& fader, bool isFadingOut) const;
    void SetAlpha(Vector2Int position, float alpha);

    float _debrisFadingTime = 0;

    Ref<Tilemap> _tilemap;
    OrderedMap<Vector2Int, TileFader> _tileFaders;
    bool _isBusy = false;
};

}
