#pragma once

#include "Core/Core.h"
#include "Core/LayoutTweening/LayoutTweeningNotifier.h"

namespace Kestrane::Core::Runtime::inline LayoutTweening {

class LayoutTweeningElement;

/// Sits beside a layout group. It takes gliding elements out of the layout and leaves a placeholder for each.
class LayoutTweeningGroup final : public BaseBehaviour, public virtual IInitable, public virtual IDisposable {
public:
    static void Describe(Type<LayoutTweeningGroup>& type);

    /// Holds the elements, and covers the group exactly. Made on first need unless one is authored.
    Ref<RectTransform> Container();

    Ref<LayoutTweeningNotifier> AddElement(LayoutTweeningElement& element, int siblingIndex);
    void RemoveElement(const LayoutTweeningElement& element);

    void Init() override;
    void Dispose() override;

private:
    void LateUpdate() override;
    void OnDestroy() override;

    Ref<RectTransform> _elementsContainer;

    Ref<RectTransform> _cachedContainer;
    std::vector<Ref<LayoutTweeningNotifier>> _tweenTargets;
};

}
