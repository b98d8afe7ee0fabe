/*
 * Turns pointer events into a pressed look and a click. Owns decides which of several nested
 * controls takes a press; moves then follow whether the finger is inside, and a release checks
 * again before OnClick. SetPressed stores only a depth and a time, from which PressDepth derives
 * the scale and tint on demand.
 */
#include "Engine/Interface/Selectable.h"

#include "Engine/Input/Input.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/CanvasGroup.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(Selectable);

void Selectable::Describe(Type<Selectable>& type) {
    type.Is<PointerHandler>()
        .Field("_interactable", &Selectable::_interactable)
        .Field("_pressedScale", &Selectable::_pressedScale)
        .Field("_pressedTint", &Selectable::_pressedTint)
        .Field("_disabledTint", &Selectable::_disabledTint)
        .Method("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsInteractable() const {
    // One enabled canvas group that is not interactable is enough to lock every control under it;
    // disabled groups do not count.
    return _interactable &&
           std::ranges::none_of(GetComponentsInParent<CanvasGroup>(), [](const Ref<CanvasGroup>& group) {
               return group->IsEnabled() && !group->IsInteractable();
           });
}

float Selectable::LookScale() const {
    return Math::Lerp(1.0F, _pressedScale, PressDepth());
}

Color Selectable::LookTint() const {
    return _interactable ? Math::Lerp(Color::White(), _pressedTint, PressDepth()) : _disabledTint;
}

bool Selectable::OnPointerPress(const Pointer& pointer) {
    SetPressed(IsInteractable() && Owns(pointer.target));
    return _isPressed;
}

void Selectable::OnPointerMove(const Pointer& pointer) {
    if (const Ref<RectTransform> rect = GetTransform().As<RectTransform>()) {
        // Sliding off the rectangle lets the control rise, and sliding back presses it again.
        SetPressed(rect->GetRect().Contains(Canvas::ScreenToLocalPoint(*rect, pointer.position)));
    }
}

void Selectable::OnPointerRelease(const Pointer& pointer) {
    SetPressed(false);
    // Asked afresh, since a popup or a lock may have come between the press and now.
    if (IsInteractable() && Owns(Input::HitTest(pointer.position))) {
        OnClick();
    }
}

void Selectable::OnPointerCancel(const Pointer& /*pointer*/) {
    SetPressed(false);
}

bool Selectable::Owns(Ref<Transform> target) const {
    if (target) {
        for (const Ref<Selectable>& control : target->GetComponentsInParent<Selectable>()) {
            // Controls that are disabled or take no presses are passed over, so the next one up
            // can own the target.
            if (control->IsEnabled() && control->TakesPresses()) {
                return control == this;
            }
        }
    }
    return false;
}

void Selectable::SetPressed(bool isPressed) {
    // The depth must be read first, since it is worked out from the old time and flag. Setting the
    // same state again just continues the movement.
    _depthAtChange = PressDepth();
    _changeTime = FrameTime::UnscaledTime();
    _isPressed = isPressed;
}

float Selectable::PressDepth() const {
    // Worked out from the clock when it is drawn, so that a control has nothing to do each frame.
    constexpr float PressSeconds = 0.05F;
    constexpr float ReleaseSeconds = 0.12F;
    const auto elapsed = static_cast<float>(FrameTime::UnscaledTime() - _changeTime);
    // After 0.03 seconds of pressing the depth is 0.6; released then, it needs 0.6 * 0.12 = 0.072
    // seconds to return to 0.
    return Math::Clamp01(_depthAtChange + (_isPressed ? elapsed / PressSeconds : -elapsed / ReleaseSeconds));
}

}
