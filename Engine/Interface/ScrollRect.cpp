/*
 * Moves content inside a viewport by drag, by fling or to a given ratio. Pointer moves shift it at
 * once and add up in _draggedThisFrame, from which LateUpdate works out a velocity that carries on
 * after the release. Each shift goes through MoveContent, which asks ScrollRange how far the
 * content may go.
 */
#include "Engine/Interface/ScrollRect.h"

#include "Engine/Interface/Canvas.h"

namespace Kestrane::Engine {

namespace {

/// Pixels that a finger may wander before it scrolls rather than presses what is under it.
constexpr float ScrollThreshold = 10;
/// What is left of a fling's speed after a second.
constexpr float FlingDecay = 0.05F;

}

KESTRANE_TYPE(ScrollRect);

void ScrollRect::Describe(Type<ScrollRect>& type) {
    type.Is<PointerHandler>()
        .Field("_content", &ScrollRect::_content)
        .Field("_viewport", &ScrollRect::_viewport)
        .Field("_horizontal", &ScrollRect::_horizontal)
        .Field("_vertical", &ScrollRect::_vertical);
}

Ref<RectTransform> ScrollRect::Viewport() const {
    return _viewport ? _viewport : GetTransform().As<RectTransform>();
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Rect range = ScrollRange();
    return {Math::InverseLerp(0, std::max(range.width, 0.0F), range.x),
            Math::InverseLerp(0, std::max(range.height, 0.0F), range.y)};
}

bool ScrollRect::OnPointerPress(const Pointer& /*pointer*/) {
    // A press stops a running fling, and is refused when there is no content.
    _velocity = {};
    return static_cast<bool>(_content);
}

void ScrollRect::OnPointerMove(const Pointer& pointer) {
    if (!_isDragging && pointer.Travel() >= ScrollThreshold) {
        _isDragging = true;
        Claim(pointer);
    }
    if (_isDragging) {
        const Vector2 delta = Canvas::ScreenToLocalPoint(*Viewport(), pointer.position) -
                              Canvas::ScreenToLocalPoint(*Viewport(), pointer.previousPosition);
        _draggedThisFrame += delta;
        MoveContent(delta * Vector2(_horizontal, _vertical));
    }
}

void ScrollRect::OnPointerRelease(const Pointer& /*pointer*/) {
    // The velocity stays, and LateUpdate turns it into a fling; a cancel clears it.
    _isDragging = false;
}

void ScrollRect::OnPointerCancel(const Pointer& /*pointer*/) {
    _isDragging = false;
    _velocity = {};
}

void ScrollRect::LateUpdate() {
    const float seconds = FrameTime::UnscaledDeltaTime();
    const Vector2 dragged = std::exchange(_draggedThisFrame, {});
    if (_isDragging && seconds > 0) {
        // In a frame of 1/60 second this goes a quarter of the way to the finger's speed, which
        // evens out jerks. A finger held still drags 0, so the velocity fades before the release.
        _velocity = Math::Lerp(_velocity, dragged / seconds, seconds * 15);
    } else if (_content && glm::length(_velocity) > 1) {
        // The power makes the slowdown the same at any frame rate.
        _velocity *= std::pow(FlingDecay, seconds);
        MoveContent(_velocity * seconds * Vector2(_horizontal, _vertical));
    }
}

Rect ScrollRect::ScrollRange() const {
    const RectTransform& viewport = *Viewport();
    const std::array<Vector3, 4> corners = _content->WorldCorners();
    const Rect content =
        Rect::FromCorners(viewport.InverseTransformPoint(corners[0]), viewport.InverseTransformPoint(corners[2]));
    const Rect view = viewport.GetRect();
    // For a viewport from 0 to 100 and content from -50 to 250, x is 50 and the width 200, so the
    // normalized position is 0.25.
    return {view.x - content.x, view.y - content.y, content.width - view.width, content.height - view.height};
}

void ScrollRect::SetNormalizedPosition(int axis, float ratio) {
    const Rect range = ScrollRange();
    Vector2 delta;
    delta[axis] = range.Min()[axis] - range.Size()[axis] * ratio;
    _velocity = {};
    MoveContent(delta);
}

void ScrollRect::MoveContent(Vector2 delta) {
    const Rect range = ScrollRange();
    // Content that is smaller than the viewport has nowhere to go.
    const Vector2 allowed = glm::clamp(delta, glm::min(range.Min() - range.Size(), range.Min()), range.Min());
    // Clamping can turn a delta of 0 into a jump when the content lies out of range, so an axis
    // that was not asked to move is held.
    const Vector2 isFree(range.width > 0 && delta.x != 0, range.height > 0 && delta.y != 0);
    _content->SetAnchoredPosition(_content->AnchoredPosition() + allowed * isFree);
}

}
