/*
 * Softens tile changes on a tilemap by fading between the old and the new tile. OnTileChanging
 * only records what a position showed before the change, and LateUpdate then starts and advances
 * the fades, so that the changes of one frame count as one. The old tile lives on as a separate
 * sprite object, the debris, which a tween drives, while the new tile's alpha is set here frame by
 * frame. _isBusy lets LateUpdate return at once when no position needs work.
 */
#include "Match3/Bezel/TilemapFader.h"

#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Tweens/Tweens.h"

#include <fmt/format.h>

namespace Kestrane::Match3::Runtime::inline Bezel {

KESTRANE_TYPE(TilemapFader);

void TilemapFader::Describe(Type<TilemapFader>& type) {
    type.Is<BaseBehaviour, ITilemapChangeListener, IDisposable>().Field("_debrisFadingTime",
                                                                        &TilemapFader::_debrisFadingTime);
}

void TilemapFader::Awake() {
    _tilemap = GetComponent<Tilemap>();
}

void TilemapFader::Dispose() {
    for (const auto& [position, fader] : _tileFaders) {
        Instantiator::Destroy(fader.debris);
    }
    _tileFaders.Clear();
}

void TilemapFader::OnTileChanging(Vector2Int position, const std::shared_ptr<BezelTile>& oldTile,
                                  const std::shared_ptr<BezelTile>& /*newTile*/) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    _isBusy = true;
    // Only the first change of a position in a frame is recorded. If a tile goes from A to B to C
    // before LateUpdate, the fade runs from A to C and B is never seen.
    if (TileFader& fader = _tileFaders[position]; !std::exchange(fader.isDirty, true)) {
        fader.oldTile = oldTile;
        fader.oldAlpha = oldTile ? _tilemap->GetColor(position).a : 0;
    }
}

void TilemapFader::LateUpdate() {
    if (!std::exchange(_isBusy, false)) {
        return;
    }
    for (auto& [position, fader] : _tileFaders) {
        if (std::exchange(fader.isDirty, false)) {
            BeginFade(position, fader);
        }
        // A position at rest has an elapsed time above the fading time, at first the largest
        // float, so it is passed over. With a fading time of 0.4 and 0.1 elapsed the new tile's
        // alpha is 0.25. A fading time of zero goes straight to 1, which avoids a division by
        // zero.
        if (fader.elapsed <= _debrisFadingTime) {
            fader.elapsed += FrameTime::DeltaTime();
            SetAlpha(position, _debrisFadingTime > 0 ? Math::Clamp01(fader.elapsed / _debrisFadingTime) : 1);
            _isBusy = true;
        }
    }
}

void TilemapFader::BeginFade(Vector2Int position, TileFader& fader) {
    const auto newTile = Cast<BezelTile>(_tilemap->GetTile(position));
    // True if the old tile has a corner bit that the new one lacks: 0b1100 against 0b0100 leaves
    // 0b1000. With no new tile the mask is all ones, so any corner of the old tile counts as lost.
    const bool hasLostCorners =
        fader.oldTile && (fader.oldTile->CornerType() & ~(newTile ? newTile->CornerType() : 0)) != 0;
    // This must come before elapsed is reset below, because the debris takes its duration from the
    // previous fade.
    CreateDebris(position, fader, hasLostCorners);
    if (newTile) {
        // When corners are lost, the new tile shows in full at once and the debris fades out.
        // Otherwise the new tile fades in from nothing while the debris goes to full alpha, so the
        // shared part doesn't turn transparent halfway.
        fader.elapsed = hasLostCorners ? std::numeric_limits<float>::max() : 0;
        SetAlpha(position, hasLostCorners ? 1 : 0);
    }
}

void TilemapFader::CreateDebris(Vector2Int position, TileFader& fader, bool isFadingOut) const {
    if (!fader.oldTile || !fader.oldTile->DefaultSprite()) {
        return;
    }
    Instantiator::Destroy(fader.debris);
    const Ref<GameObject> debris = GameObject::Create(fmt::format("{}Debris[{}; {}]", Name(), position.x, position.y));
    fader.debris = debris;
    debris->GetTransform()->SetPosition(_tilemap->GetCellCenterWorld(position));

    const Ref<Renderer> mapRenderer = GetComponent<TilemapRenderer>();
    const Ref<Sorted> group = GetComponent<SortingGroup>();
    const Ref<Sorted> place = group ? group : Ref<Sorted>(mapRenderer);
    const Ref<SpriteRenderer> renderer = debris->AddComponent<SpriteRenderer>();
    renderer->SetSprite(fader.oldTile->DefaultSprite());
    renderer->SetSortingLayerId(place->SortingLayerId());
    renderer->SetSortingOrder(place->SortingOrder());
    renderer->SetMaterial(mapRenderer->SharedMaterial());
    renderer->SetColor(Color::White().WithAlpha(fader.oldAlpha));

    // A fade that was cut short is taken back in the time it had run: with a fading time of 0.4, a
    // change after 0.1 gives the debris 0.1 seconds. A position at rest gets the full time.
    const float seconds = std::min(fader.elapsed, _debrisFadingTime);
    Tweens::Tint(renderer->GetColor(), Color::White().WithAlpha(isFadingOut ? 0 : 1), seconds,
                 {renderer, &SpriteRenderer::SetColor}, debris)
        .OnComplete({debris, &GameObject::Destroy});
}

void TilemapFader::SetAlpha(Vector2Int position, float alpha) {
    _tilemap->SetColor(position, _tilemap->GetColor(position).WithAlpha(alpha));
}

}
