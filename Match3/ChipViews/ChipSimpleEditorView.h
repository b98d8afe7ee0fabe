/*
 * Declares a view that holds a sprite reference and hands out a renderer. It does not put the
 * sprite on the renderer; that is left to the caller.
 */
#pragma once

#include "Core/Core.h"
#include "Engine/Rendering/Sprite.h"

namespace Kestrane::Engine {
class SpriteRenderer;
}

namespace Kestrane::Match3::Runtime::inline ChipViews {

/// A chip's picture alone, for authoring tools.
class ChipSimpleEditorView final : public BaseBehaviour {
public:
    static void Describe(Type<ChipSimpleEditorView>& type);

    const AssetReference<Sprite>& SpriteRef() const { return _spriteRef; }
    /// Added on first use.
    Ref<SpriteRenderer> GetSpriteRenderer();

private:
    // Drops the reference only; the component itself belongs to the game object.
    void OnDestroy() override { _cachedSpriteRenderer = nullptr; }

    AssetReference<Sprite> _spriteRef;
    Ref<SpriteRenderer> _cachedSpriteRenderer;
};

}
