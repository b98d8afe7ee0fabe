/*
 * Compares a placeholder's rectangle with the values last reported and raises an event for each
 * kind of change beyond a tolerance. `Awake` takes the first reading, `Update` compares only while
 * the transform is flagged as changed, and others may ask for a comparison through `ForceUpdate`.
 */
#include "Core/LayoutTweening/LayoutTweeningNotifier.h"

#include "Engine/Interface/Canvas.h"

namespace Kestrane::Core::Runtime::inline LayoutTweening {

KESTRANE_TYPE(LayoutTweeningNotifier);

void LayoutTweeningNotifier::Describe(Type<LayoutTweeningNotifier>& type) {
    type.Is<BaseBehaviour>().Field("_epsilon", &LayoutTweeningNotifier::_epsilon);
}

void LayoutTweeningNotifier::ForceUpdate(bool force) {
    if (force || HasMoved(_oldAnchoredPosition, _rectTransform->AnchoredPosition()) ||
        HasMoved(_oldSizeDelta, _rectTransform->SizeDelta())) {
        // The old values move on only when a change is reported, so slow drift adds up: with a
        // tolerance of 1, steps of 0.4 are reported at the third, at 1.2.
        _oldAnchoredPosition = _rectTransform->AnchoredPosition();
        _oldSizeDelta = _rectTransform->SizeDelta();
        RectangleChanged.Raise();
    }
    if (force || HasMoved(_oldLocalPosition, _rectTransform->LocalPosition())) {
        _oldLocalPosition = _rectTransform->LocalPosition();
        LocalPositionChanged.Raise();
    }
    if (force || HasMoved(_oldPosition, _rectTransform->Position())) {
        _oldPosition = _rectTransform->Position();
        PositionChanged.Raise();
    }
}

void LayoutTweeningNotifier::Awake() {
    _rectTransform = GetComponent<RectTransform>();
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    // Replaces any stored value. At 100 reference pixels per unit the tolerance is 1, and without
    // a canvas it is 0.01.
    _epsilon = 0.01F * (canvas ? canvas->ReferencePixelsPerUnit() : 1);
    _oldAnchoredPosition = _rectTransform->AnchoredPosition();
    _oldSizeDelta = _rectTransform->SizeDelta();
    _oldLocalPosition = _rectTransform->LocalPosition();
    _oldPosition = _rectTransform->Position();
}

void LayoutTweeningNotifier::Update() {
    if (_rectTransform->HasChanged()) {
        ForceUpdate(false);
    }
}

bool LayoutTweeningNotifier::HasMoved(Vector2 from, Vector2 to) const {
    return glm::distance(from, to) > _epsilon;
}

}
