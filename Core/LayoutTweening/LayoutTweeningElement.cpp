/*
 * Makes a layout child glide by letting it follow a placeholder. On waking, the element registers
 * with a group, which moves it out of the layout and returns the notifier of the placeholder left
 * in its slot. The first rectangle change after enabling places the element at once, and later
 * ones start a tween towards the placeholder. The placeholder is switched on and off with the
 * element, so a hidden element takes no room in the layout.
 */
#include "Core/LayoutTweening/LayoutTweeningElement.h"

namespace Kestrane::Core::Runtime::inline LayoutTweening {

KESTRANE_TYPE(LayoutTweeningElement);

void LayoutTweeningElement::Describe(Type<LayoutTweeningElement>& type) {
    type.Is<BaseBehaviour>()
        .Field("_easing", &LayoutTweeningElement::_easing)
        .Field("_easingDuration", &LayoutTweeningElement::_easingDuration)
        .Field("_tweeningGroup", &LayoutTweeningElement::_tweeningGroup);
}

void LayoutTweeningElement::Awake() {
    _rectTransform = GetComponent<RectTransform>();
    if (const Ref<Transform> parent = GetTransform()->Parent(); parent && !_tweeningGroup) {
        _tweeningGroup = parent->GetComponent<LayoutTweeningGroup>();
        if (!_tweeningGroup) {
            _tweeningGroup = parent->GetGameObject()->AddComponent<LayoutTweeningGroup>();
        }
    }
    // The sibling index is read before the call moves the element to another parent. The events
    // are connected after it, so the group's own first update is not heard here.
    const Ref<LayoutTweeningNotifier> notifier = _tweeningGroup->AddElement(*this, GetTransform()->SiblingIndex());
    notifier->RectangleChanged += {this, &LayoutTweeningElement::OnTargetRectangleChanged};
    notifier->PositionChanged += {this, &LayoutTweeningElement::OnTargetPositionChanged};
    _tweenTarget = notifier->Rectangle();
}

void LayoutTweeningElement::OnEnable() {
    if (_tweenTarget) {
        _tweenTarget->GetGameObject()->SetActive(true);
        _tweenFromData = RectTransformData::Of(*_tweenTarget);
        if (!_tweenDescr) {
            _tweenFromData.ApplyToTransform(*_rectTransform);
        }
    }
}

void LayoutTweeningElement::OnDisable() {
    if (_tweenDescr) {
        // A tween cut short would leave the element halfway, so it is put at its goal.
        _tweenDescr.Cancel();
        Arrive();
    }
    if (_tweenTarget) {
        _tweenTarget->GetGameObject()->SetActive(false);
    }
    // The next change after enabling then places the element directly instead of gliding from an
    // outdated spot.
    _isInitialized = false;
}

void LayoutTweeningElement::OnDestroy() {
    if (_tweeningGroup) {
        _tweeningGroup->RemoveElement(*this);
    }
}

void LayoutTweeningElement::OnTargetPositionChanged() {
    // During a tween only the goal is replaced. `OnGlide` reads it at each step, so the running
    // glide bends towards the new place.
    _tweenToData = RectTransformData::Of(*_tweenTarget);
    if (!_tweenDescr) {
        Arrive();
    }
}

void LayoutTweeningElement::OnTargetRectangleChanged() {
    if (!std::exchange(_isInitialized, true)) {
        OnTargetPositionChanged();
        return;
    }
    _tweenDescr.Cancel();
    // Starts from where the element stands now, so a change in the middle of a glide causes no
    // jump.
    _tweenFromData = RectTransformData::Of(*_rectTransform);
    _tweenToData = RectTransformData::Of(*_tweenTarget);
    _tweenDescr = _easing.SetupDescriptor(Tweens::Value(0, 1, _easingDuration, this))
                      .OnValue({this, &LayoutTweeningElement::OnGlide})
                      .OnComplete({this, &LayoutTweeningElement::Arrive});
}

void LayoutTweeningElement::OnGlide(float ratio) {
    // At a ratio of 0.25, an element going from x 0 to x 200 stands at x 50.
    RectTransformData::Lerp(_tweenFromData, _tweenToData, ratio).ApplyToTransform(*_rectTransform);
}

void LayoutTweeningElement::Arrive() {
    _tweenToData.ApplyToTransform(*_rectTransform);
}

}
