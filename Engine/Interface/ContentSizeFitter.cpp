#include "Engine/Interface/ContentSizeFitter.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(ContentSizeFitter);

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Is<Component>()
        .Field("_fitWidth", &ContentSizeFitter::_fitWidth)
        .Field("_fitHeight", &ContentSizeFitter::_fitHeight);
}

void ContentSizeFitter::Fit(Axis axis) {
    if (axis == Axis::Horizontal ? _fitWidth : _fitHeight) {
        RectTransform& rect = *GetTransform().As<RectTransform>();
        const int index = static_cast<int>(axis);
        const float growth = Layout::Measure(rect, axis).preferred - rect.GetRect().Size()[index];
        if (std::abs(growth) > 0.001F) {
            Vector2 size = rect.SizeDelta();
            size[index] += growth;
            rect.SetSizeDelta(size);
        }
    }
}

void ContentSizeFitter::OnEnable() {
    Layout::MarkDirty(*this);
}

void ContentSizeFitter::OnRectTransformDimensionsChange() {
    Layout::MarkDirty(*this);
}

}
