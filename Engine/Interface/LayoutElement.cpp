/*
 * Stores size wishes, answers Measure with those of one axis, and marks the layout dirty when they
 * change. The preferred size setters go through SetSizes, which replaces all three sizes of an
 * axis. The animation and enabling hooks mark the layout too, since no setter runs for them.
 */
#include "Engine/Interface/LayoutElement.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(LayoutElement);

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Is<Component, ILayoutElement>()
        .Field("_minWidth", &LayoutElement::_minWidth)
        .Field("_minHeight", &LayoutElement::_minHeight)
        .Field("_preferredWidth", &LayoutElement::_preferredWidth)
        .Field("_preferredHeight", &LayoutElement::_preferredHeight)
        .Field("_flexibleWidth", &LayoutElement::_flexibleWidth)
        .Field("_flexibleHeight", &LayoutElement::_flexibleHeight)
        .Field("_priority", &LayoutElement::_priority)
        .Field("_ignoreLayout", &LayoutElement::_ignoreLayout);
}

LayoutSizes LayoutElement::Measure(Axis axis) {
    return axis == Axis::Horizontal ? LayoutSizes{_minWidth, _preferredWidth, _flexibleWidth}
                                    : LayoutSizes{_minHeight, _preferredHeight, _flexibleHeight};
}

void LayoutElement::SetSizes(Axis axis, LayoutSizes sizes) {
    // Setting the same sizes again, even each frame, asks for no new layout.
    if (sizes != Measure(axis)) {
        const bool isWidth = axis == Axis::Horizontal;
        (isWidth ? _minWidth : _minHeight) = sizes.min;
        (isWidth ? _preferredWidth : _preferredHeight) = sizes.preferred;
        (isWidth ? _flexibleWidth : _flexibleHeight) = sizes.flexible;
        Layout::MarkDirty(*this);
    }
}

void LayoutElement::SetPreferredWidth(float width) {
    // The other two sizes are handed back as they are, so only the preferred one changes.
    SetSizes(Axis::Horizontal, {_minWidth, width, _flexibleWidth});
}

void LayoutElement::SetPreferredHeight(float height) {
    SetSizes(Axis::Vertical, {_minHeight, height, _flexibleHeight});
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    _ignoreLayout = ignore;
    Layout::MarkDirty(*this);
}

void LayoutElement::SetLayoutPriority(int priority) {
    _priority = priority;
    Layout::MarkDirty(*this);
}

void LayoutElement::OnFieldsAnimated() {
    Component::OnFieldsAnimated();
    Layout::MarkDirty(*this);
}

void LayoutElement::OnEnable() {
    Layout::MarkDirty(*this);
}

// Layout::Measure skips a disabled element, and its ignore flag no longer counts, so the object's
// size and place can both change.
void LayoutElement::OnDisable() {
    Layout::MarkDirty(*this);
}

}
