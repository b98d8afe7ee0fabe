#pragma once

#include "Engine/Collections/OrderedMap.h"
#include "Match3/Grid/BaseGridAnimatee.h"

namespace Kestrane::Engine {
class Tilemap;
}

namespace Kestrane::Match3::Runtime::inline Grid {
class GridAnimator;
class GridSystem;
}

namespace Kestrane::Match3::Runtime::inline Bezel {

/// Keeps the frame on its tile map unseen until the board is shown, and fades it in and out with the board.
class GridBezelAnimator final : public BaseGridAnimatee,
                                public virtual IInjectable,
                                public virtual IInitable,
                                public virtual IDisposable {
public:
    static void Describe(Type<GridBezelAnimator>& type);

    /// The fade of the tile at this point of the world has ended.
    Event<Vector3, SimpleAnimationType> AnimationFinished;

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override { StopAllAnimations(); }

    GridAnimateePriority GetPriority() const override { return GridAnimateePriority::Default; }
    void SetupGridAnimatee() override;
    /// The board does not wait for the fades.
    void PlayGridAnimation(SimpleAnimationType animationType, const Action<>& startCallback,
                           const Action<>& finishCallback) override;
    void StopAllAnimations() override { StopAllRoutines(); }
    void PlayAnimation(Vector3 tileWorldPos, SimpleAnimationType type, float duration);

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Each tile at a corner of a cell, with that point of the world.
    OrderedMap<Vector2Int, Vector3> CornerTiles() const;
    Routine Fade(Vector3 point, SimpleAnimationType type, float duration);
    void SetTileAlpha(Vector2Int tile, float alpha);

    float _animationTime = 0.3F;

    Ref<GridAnimator> _gridAnimator;
    Ref<GridSystem> _gridSystem;
    Ref<Tilemap> _tilemap;
};

}
