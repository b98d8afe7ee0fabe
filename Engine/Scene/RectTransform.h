#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Scene/Transform.h"

namespace Kestrane::Engine {

/// The transform of a piece of the interface: a rectangle pinned to its parent's by two anchors.
/// An object gets one in content by having a "rect".
class RectTransform final : public Transform {
public:
    static void Describe(Type<RectTransform>& type);

    RectTransform();

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    /// Fractions of the parent's rectangle.
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    /// Where the pivot is, from its place between the anchors.
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    /// How much larger it is than the space between the anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size);

    /// In its own space, where the pivot is the origin.
    Rect GetRect() const { return _rect; }
    /// Gives it this size without touching the anchors.
    void SetSize(Vector2 size);
    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;

private:
    void Place() override;
    void AdoptLocalPosition() override;

    Rect ParentRect() const;
    Vector2 AnchorPoint(const Rect& parent) const;

    Vector2 _anchorMin{0.5F, 0.5F};
    Vector2 _anchorMax{0.5F, 0.5F};
    Vector2 _pivot{0.5F, 0.5F};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta;
    Rect _rect;
};

}
