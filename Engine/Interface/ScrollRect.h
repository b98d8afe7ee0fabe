#pragma once

#include "Engine/Input/PointerHandler.h"

namespace Kestrane::Engine {

/// Lets a finger drag and fling its content inside a viewport, which usually has a `RectMask`.
class ScrollRect final : public PointerHandler {
public:
    static void Describe(Type<ScrollRect>& type);

    Ref<RectTransform> Content() const { return _content; }
    /// Its own rectangle, unless content names another.
    Ref<RectTransform> Viewport() const;
    /// 0 shows the content's left or bottom end, and 1 the other.
    Vector2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float ratio) { SetNormalizedPosition(0, ratio); }
    void SetVerticalNormalizedPosition(float ratio) { SetNormalizedPosition(1, ratio); }

private:
    bool OnPointerPress(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;
    void OnPointerRelease(const Pointer& pointer) override;
    void OnPointerCancel(const Pointer& pointer) override;
    void LateUpdate() override;

    /// Where the viewport's lower left corner is on the content, and how far it can go.
    Rect ScrollRange() const;
    void SetNormalizedPosition(int axis, float ratio);
    /// Moves the content as far as it may.
    void MoveContent(Vector2 delta);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;

    bool _isDragging = false;
    Vector2 _draggedThisFrame;
    Vector2 _velocity;
};

}
