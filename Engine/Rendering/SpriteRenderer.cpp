/*
 * Turns a sprite, its tint and its object's transform into a call on the draw list. The two kinds
 * of renderer differ only in their brush and share DrawWith, which does nothing without a sprite.
 */
#include "Engine/Rendering/SpriteRenderer.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(SpriteRenderer);
KESTRANE_TYPE(SpriteMask, SpriteRenderer);

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Is<Renderer>()
        .Field("_sprite", &SpriteRenderer::_sprite)
        .Field("_color", &SpriteRenderer::_color)
        .Field("_alpha", &SpriteRenderer::_alpha)
        .Field("_size", &SpriteRenderer::_size)
        .Field("_maskInteraction", &SpriteRenderer::_maskInteraction);
}

void SpriteRenderer::Draw(DrawList& list) {
    Brush brush = MakeBrush();
    brush.state.mask = _maskInteraction;
    DrawWith(brush, list);
}

void SpriteRenderer::DrawWith(const Brush& brush, DrawList& list) const {
    if (!_sprite) {
        return;
    }
    const bool isSliced = _size != Vector2();
    const Vector2 size = isSliced ? _size : _sprite->Size();
    // Puts the pivot at the object's origin: a 2x1 sprite with pivot (0.5, 0) spans x from -1 to 1
    // and y from 0 to 1.
    const Rect rect = Rect::FromCorners(-size * _sprite->Pivot(), size * (1.0F - _sprite->Pivot()));
    const Color color = _color.WithAlpha(_color.a * _alpha);
    if (isSliced) {
        list.AddSlicedSprite(brush, GetTransform()->LocalToWorld(), *_sprite, rect, 1 / _sprite->PixelsPerUnit(),
                             color);
    } else {
        list.AddSprite(brush, GetTransform()->LocalToWorld(), *_sprite, rect, color);
    }
}

// The material and the tint have no say here, as the mask shading looks at the texel alone.
void SpriteMask::Draw(DrawList& list) {
    DrawWith({.state = {.shading = Shading::Mask}}, list);
}

}
