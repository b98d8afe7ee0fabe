#pragma once

#include "Core/Base/BaseBehaviour.h"

namespace Kestrane::Core::Runtime::inline LayoutTweening {

/// Tells when a placeholder in a layout has noticeably moved or changed its size.
class LayoutTweeningNotifier final : public BaseBehaviour {
public:
    static void Describe(Type<LayoutTweeningNotifier>& type);

    Ref<RectTransform> Rectangle() const { return _rectTransform; }
    /// Compares now; `force` raises all three events regardless.
    void ForceUpdate(bool force);

    Event<> RectangleChanged;
    Event<> LocalPositionChanged;
    Event<> PositionChanged;

private:
    void Awake() override;
    void Update() override;
    bool HasMoved(Vector2 from, Vector2 to) const;

    float _epsilon = 0;

    Ref<RectTransform> _rectTransform;
    Vector2 _oldAnchoredPosition;
    Vector2 _oldSizeDelta;
    Vector2 _oldLocalPosition;
    Vector2 _oldPosition;
};

}
