/*
 * Describes the sprite reference and creates the sprite renderer on demand.
 */
#include "Match3/ChipViews/ChipSimpleEditorView.h"

#include "Engine/Rendering/SpriteRenderer.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

namespace {

/// Not saved, not edited by hand, and not unloaded.
constexpr int ToolOwnedFlags = 60;

}

KESTRANE_TYPE(ChipSimpleEditorView);

void ChipSimpleEditorView::Describe(Type<ChipSimpleEditorView>& type) {
    type.Is<BaseBehaviour>().Field("_spriteRef", &ChipSimpleEditorView::_spriteRef);
}

Ref<SpriteRenderer> ChipSimpleEditorView::GetSpriteRenderer() {
    // Adds a renderer without looking for an existing one, so the cache is what prevents
    // duplicates. The flags go on the whole game object, not just on the renderer.
    if (!_cachedSpriteRenderer) {
        _cachedSpriteRenderer = GetGameObject()->AddComponent<SpriteRenderer>();
        GetGameObject()->SetHideFlags(ToolOwnedFlags);
    }
    return _cachedSpriteRenderer;
}

}
