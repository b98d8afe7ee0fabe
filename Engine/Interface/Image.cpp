#include "Engine/Interface/Image.h"

#include "Engine/Interface/CanvasPainter.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(Image);

void Image::Describe(Type<Image>& type) {
    type.Is<Graphic>()
        .Field("_sprite", &Image::_sprite)
        .Field("_preserveAspect", &Image::_preserveAspect)
        .Field("_borderScale", &Image::_borderScale)
        .Field("_fillOrigin", &Image::_fillOrigin)
        .Field("_fillAmount", &Image::_fillAmount)
        .Method("SetSprite", &Image::SetSprite)
        .Method("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (_sprite != sprite) {
        _sprite = std::move(sprite);
        Layout::MarkDirty(*this);
    }
}

LayoutSizes Image::Measure(Axis axis) {
    // A sliced sprite is a backing, which takes the size of what it holds.
    if (!_sprite || _sprite->Border() != Vector4()) {
        return {};
    }
    return {.preferred = _sprite->PixelSize()[static_cast<int>(axis)]};
}

void Image::Paint(CanvasPainter& painter) {
    Rect rect = LocalRect();
    if (_sprite && _preserveAspect) {
        const Vector2 room = rect.Size() / _sprite->PixelSize();
        const Vector2 extents = _sprite->PixelSize() * std::min(room.x, room.y) / 2.0F;
        rect = Rect::FromCorners(rect.Center() - extents, rect.Center() + extents);
    }
    const Rect shown = FilledPart(rect);
    if (GetColor().a <= 0 || shown.width <= 0 || shown.height <= 0) {
        return;
    }
    const Matrix4 toWorld = painter.ToWorld(*GetTransform());
    Brush brush = painter.GetBrush();
    if (!_sprite) {
        painter.List().AddRect(brush, toWorld, shown, {}, GetColor());
    } else if (_sprite->Border() != Vector4()) {
        // A sliced bar keeps its rounded ends as it shortens.
        painter.List().AddSlicedSprite(brush, toWorld, *_sprite, shown, _borderScale, GetColor());
    } else {
        brush.state.texture = _sprite->GetTexture().get();
        painter.List().AddRect(brush, toWorld, shown, FilledPart(_sprite->Uv()), GetColor());
    }
}

Rect Image::FilledPart(Rect whole) const {
    if (!_fillOrigin) {
        return whole;
    }
    const Vector2 missing = whole.Size() * (1 - Math::Clamp01(_fillAmount));
    switch (*_fillOrigin) {
        case FillOrigin::Right: whole.x += missing.x; [[fallthrough]];
        case FillOrigin::Left: whole.width -= missing.x; break;
        case FillOrigin::Top: whole.y += missing.y; [[fallthrough]];
        case FillOrigin::Bottom: whole.height -= missing.y; break;
    }
    return whole;
}

}
