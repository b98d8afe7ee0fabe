/*
 * Swaps layout children for placeholders and keeps the real elements in a container laid over the
 * group. `AddElement` builds the placeholder in the element's slot, copies its rectangle and
 * layout values, moves the element out and lets the layout settle before it returns the notifier.
 * `LateUpdate` copies the group's rectangle to the container, so that a rectangle read under one
 * parent fits under the other.
 */
#include "Core/LayoutTweening/LayoutTweeningGroup.h"

#include "Core/Extensions/LayoutElementExtensions.h"
#include "Core/LayoutTweening/LayoutTweeningElement.h"
#include "Engine/Interface/LayoutElement.h"

namespace Kestrane::Core::Runtime::inline LayoutTweening {

KESTRANE_TYPE(LayoutTweeningGroup);

void LayoutTweeningGroup::Describe(Type<LayoutTweeningGroup>& type) {
    type.Is<BaseBehaviour, IInitable, IDisposable>().Field("_elementsContainer",
                                                           &LayoutTweeningGroup::_elementsContainer);
}

Ref<RectTransform> LayoutTweeningGroup::Container() {
    if (!_cachedContainer) {
        _cachedContainer = _elementsContainer;
    }
    if (!_cachedContainer) {
        _cachedContainer = GameObject::Create(Name() + " (Tweening container)", TypeOf<RectTransform>(),
                                              GetGameObject()->GetScene().Get())
                               ->GetComponent<RectTransform>();
        _cachedContainer->GetGameObject()->SetLayer(GetGameObject()->GetLayer());
        // The container becomes the group's next sibling, because as a child it would be arranged
        // by the layout itself.
        _cachedContainer->SetParent(GetTransform()->Parent(), Keep::Local);
        _cachedContainer->SetSiblingIndex(GetTransform()->SiblingIndex() + 1);
        // Called directly, so the container already covers the group when the first element is
        // moved into it.
        LateUpdate();
    }
    return _cachedContainer;
}

Ref<LayoutTweeningNotifier> LayoutTweeningGroup::AddElement(LayoutTweeningElement& element, int siblingIndex) {
    const Ref<GameObject> target = GameObject::Create<RectTransform>(element.Name() + " (TweenTarget)");
    target->GetTransform()->SetParent(GetTransform(), Keep::Local);
    // The element is still in the layout here. If it is at index 2, the placeholder takes 2 and
    // pushes it to 3, and keeps 2 once the element leaves.
    target->GetTransform()->SetSiblingIndex(element.GetTransform()->SiblingIndex());
    const Ref<LayoutElement> claim = target->AddComponent<LayoutElement>();
    const Ref<LayoutTweeningNotifier> notifier = target->AddComponent<LayoutTweeningNotifier>();
    // A layout that does not size its children reads the rectangle itself.
    RectTransformData::Of(*element.GetComponent<RectTransform>()).ApplyToTransform(*notifier->Rectangle());
    if (const Ref<LayoutElement> original = element.GetComponent<LayoutElement>()) {
        LayoutElementExtensions::CopyValuesTo(original, claim);
    }

    element.GetTransform()->SetParent(Container(), Keep::Local);
    element.GetTransform()->SetSiblingIndex(siblingIndex);

    _tweenTargets.push_back(notifier);
    // Rebuilt at once, so the caller can read the placeholder's final rectangle straight away.
    Layout::RebuildImmediate(GetComponent<RectTransform>());
    // The notifier took its first reading when it was added, before the rebuild. This brings it up
    // to date, so the settling is not reported later as a move.
    notifier->ForceUpdate(false);
    return notifier;
}

void LayoutTweeningGroup::RemoveElement(const LayoutTweeningElement& element) {
    if (const Ref<RectTransform> target = element.TweenTarget()) {
        std::erase(_tweenTargets, target->GetComponent<LayoutTweeningNotifier>());
        target->GetGameObject()->Destroy();
    }
}

void LayoutTweeningGroup::Init() {
    Container();
}

void LayoutTweeningGroup::Dispose() {
    // The cache is emptied first, so a second call, as from `OnDestroy` after the context's, finds
    // nothing to destroy. An authored container is left alone.
    if (const Ref<RectTransform> container = std::exchange(_cachedContainer, nullptr);
        container && container != _elementsContainer) {
        container->GetGameObject()->Destroy();
    }
}

void LayoutTweeningGroup::LateUpdate() {
    if (_cachedContainer) {
        RectTransformData::Of(*GetComponent<RectTransform>()).ApplyToTransform(*_cachedContainer);
    }
}

void LayoutTweeningGroup::OnDestroy() {
    // A group that an element added is unknown to its context.
    Dispose();
}

}
