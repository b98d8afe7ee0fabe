/*
 * Computes a rectangle's local position and size from its anchors, pivot, anchored position and
 * size delta, measured against the parent's rectangle. Setters store their value and run `Place`,
 * which hands a changed rectangle on to the children. `AdoptLocalPosition` goes the other way and
 * derives the anchored position from the local one.
 */
#include "Engine/Scene/RectTransform.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Types/Type.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(RectTransform);

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Is<Transform>()
        .Field("_anchorMin", &RectTransform::_anchorMin)
        .Field("_anchorMax", &RectTransform::_anchorMax)
        .Field("_pivot", &RectTransform::_pivot)
        .Field("_anchoredPosition", &RectTransform::_anchoredPosition)
        .Field("_sizeDelta", &RectTransform::_sizeDelta);
}

RectTransform::RectTransform() {
    _isRect = true;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vector2 pivot) {
    _pivot = pivot;
    Place();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    _anchoredPosition = position;
    Place();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    _sizeDelta = size;
    Place();
}

void RectTransform::SetSize(Vector2 size) {
    // Inverts the size formula in `Place`: in a parent 200 wide, anchors at 0.25 and 0.75 span
    // 100, so a width of 120 needs a delta of 20.
    SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = _rect.Min();
    const Vector2 max = _rect.Max();
    return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max.x, max.y, 0}),
            TransformPoint({max.x, min.y, 0})};
}

void RectTransform::Place() {
    const Rect parent = ParentRect();
    const Vector3 position(AnchorPoint(parent) + _anchoredPosition, _localPosition.z);
    if (std::exchange(_localPosition, position) != position) {
        MarkMoved();
    }
    const Vector2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    // Puts the local origin on the pivot: a width of 100 with a pivot of 0.25 starts at x = -25.
    const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    // Stored before the children are placed, because their `ParentRect` reads it. An unchanged
    // rectangle stops the descent.
    if (std::exchange(_rect, rect) != rect) {
        // By index, because a child's callback may change the children.
        for (std::size_t index = 0; index < _children.size(); ++index) {  // NOLINT(modernize-loop-convert)
            _children[index]->Place();
        }
        GetGameObject()->Send(&Component::OnRectTransformDimensionsChange);
    }
}

void RectTransform::AdoptLocalPosition() {
    _anchoredPosition = Vector2(_localPosition) - AnchorPoint(ParentRect());
}

Rect RectTransform::ParentRect() const {
    // `_isRect`, set by this class's constructor, is what makes the cast valid.
    return _parent && _parent->_isRect ? static_cast<const RectTransform*>(_parent)->_rect : Rect();
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
    // With a parent from x = -100 to 100 and anchors at 0.25 and 0.75, a pivot of 0 gives -50 and
    // a pivot of 1 gives 50.
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

}
