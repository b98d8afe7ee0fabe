/*
 * Fades the border in and out with the board by changing the alpha of single tiles. Init hides the
 * whole map, SetupGridAnimatee moves the hiding from the map to its corner tiles, and
 * PlayGridAnimation then starts one Fade routine for each of them. Being enabled or disabled
 * registers or unregisters this with the grid animator, which must be injected before that.
 */
#include "Match3/Bezel/GridBezelAnimator.h"

#include "Engine/Rendering/Tilemap.h"
#include "Match3/Grid/GridAnimator.h"
#include "Match3/Grid/GridSystem.h"

namespace Kestrane::Match3::Runtime::inline Bezel {

namespace {

constexpr float FadeStepSeconds = 0.0166F;

}

KESTRANE_TYPE(GridBezelAnimator);

void GridBezelAnimator::Describe(Type<GridBezelAnimator>& type) {
    type.Is<BaseGridAnimatee, IInjectable, IInitable, IDisposable>().Field("_animationTime",
                                                                           &GridBezelAnimator::_animationTime);
}

void GridBezelAnimator::InjectDependencies(DependencyContainer& container) {
    _gridAnimator = container.Resolve<GridAnimator>();
    _gridSystem = container.Resolve<GridSystem>();
}

void GridBezelAnimator::Init() {
    _tilemap = GetComponent<Tilemap>();
    _tilemap->SetColor(_tilemap->GetColor().WithAlpha(0));
}

void GridBezelAnimator::OnEnable() {
    _gridAnimator->Register(this);
}

void GridBezelAnimator::OnDisable() {
    if (_gridAnimator) {
        _gridAnimator->Unregister(this);
    }
}

void GridBezelAnimator::SetupGridAnimatee() {
    // The map's own alpha must return to 1 for single tiles to show, so each corner tile is set to
    // 0 at once to keep the border unseen.
    _tilemap->SetColor(_tilemap->GetColor().WithAlpha(1));
    for (const auto& [tile, point] : CornerTiles()) {
        SetTileAlpha(tile, 0);
    }
}

void GridBezelAnimator::PlayGridAnimation(SimpleAnimationType animationType, const Action<>& startCallback,
                                          const Action<>& finishCallback) {
    startCallback();
    for (const auto& [tile, point] : CornerTiles()) {
        PlayAnimation(point, animationType, _animationTime);
    }
    // Called once the routines are started, not when they end; AnimationFinished reports the end
    // of each fade.
    finishCallback();
}

void GridBezelAnimator::PlayAnimation(Vector3 tileWorldPos, SimpleAnimationType type, float duration) {
    StartRoutine(Fade(tileWorldPos, type, duration));
}

OrderedMap<Vector2Int, Vector3> GridBezelAnimator::CornerTiles() const {
    OrderedMap<Vector2Int, Vector3> tiles;
    for (const auto& cell : _gridSystem->Cells()) {
        for (const Vector2& corner : {Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1), Vector2(-1, -1)}) {
            // Corners lie half a cell from the centre: cell (2, 3) with (-1, 1) gives (1.5, 3.5).
            const Vector3 point = _gridSystem->GridToWorldF(Vector2(cell->GridPosition()) + corner / 2.0F);
            // Neighbouring cells meet at the same tile. Keeping only the first entry gives each
            // tile one fade instead of several working on it together.
            tiles.TryAdd(_tilemap->WorldToCell(point), point);
        }
    }
    return tiles;
}

// The parameters are taken by value because the routine outlives the call that starts it.
Routine GridBezelAnimator::Fade(Vector3 point, SimpleAnimationType type, float duration) {
    if (type != SimpleAnimationType::Show && type != SimpleAnimationType::Hide) {
        throw ArgumentOutOfRangeError("type");
    }
    const Vector2Int tile = _tilemap->WorldToCell(point);
    const auto show = [&](float progress) {
        SetTileAlpha(tile, type == SimpleAnimationType::Show ? progress : 1 - progress);
    };
    // Without a positive duration the end state is shown directly, which also avoids dividing by
    // zero below.
    const bool isAtOnce = duration <= 0 || Math::Approximately(duration, 0);
    if (isAtOnce) {
        show(1);
    }
    for (float progress = 0; !isAtOnce && (progress < 1 || Math::Approximately(progress, 1));) {
        show(progress);
        // With a duration of 0.3 each step adds 0.0166 / 0.3, about 0.055.
        progress += FadeStepSeconds / duration;
        co_await WaitForSeconds(FadeStepSeconds);
    }
    // Reached by immediate and gradual fades alike, but not by a routine stopped midway.
    AnimationFinished.Raise(point, type);
}

void GridBezelAnimator::SetTileAlpha(Vector2Int tile, float alpha) {
    // Starts from the tile's present colour, so only its alpha changes.
    _tilemap->SetColor(tile, _tilemap->GetColor(tile).WithAlpha(alpha));
}

}
