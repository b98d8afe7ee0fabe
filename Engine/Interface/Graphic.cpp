#include "Engine/Interface/Graphic.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(Graphic);

void Graphic::Describe(Type<Graphic>& type) {
    type.Is<Component, ICanvasDrawable, ILayoutElement>()
        .Field("_color", &Graphic::_color)
        .Field("_blocksPointers", &Graphic::_blocksPointers)
        .Method("SetColor", &Graphic::SetColor);
}

void Graphic::OnEnable() {
    Layout::MarkDirty(*this);
}

void Graphic::OnDisable() {
    Layout::MarkDirty(*this);
}

Rect Graphic::LocalRect() const {
    const Ref<RectTransform> rect = GetRectTransform();
    return rect ? rect->GetRect() : Rect();
}

}
