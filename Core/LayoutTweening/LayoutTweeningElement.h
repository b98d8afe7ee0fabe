#pragma once

#include "Core/Canvases/RectTransformData.h"
#include "Core/LayoutTweening/LayoutTweeningGroup.h"
#include "Core/Tweening/Easing.h"

namespace Kestrane::Core::Runtime::inline LayoutTweening {

/// A child of a layout that glides to its slot instead of jumping there.
class LayoutTweeningElement final : public BaseBehaviour {
public:
    static void Describe(Type<LayoutTweeningElement>& type);

    /// Its placeholder in the layout.
    Ref<RectTransform> TweenTarget() const { return _tweenTarget; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnTargetPositionChanged();
    void OnTargetRectangleChanged();
    void OnGlide(float ratio);
    void Arrive();

    Easing _easing;
    float _easingDuration = 1;
    Ref<LayoutTweeningGroup> _tweeningGroup;

    Ref<RectTransform> _rectTransform;
    Ref<RectTransform> _tweenTarget;
    RectTransformData _tweenFromData;
    RectTransformData _tweenToData;
    Tween _tweenDescr;
    bool _isInitialized = false;
};

}
