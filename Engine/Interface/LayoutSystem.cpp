/*
 * Collects the rectangles whose layout is out of date and rebuilds them in Update. MarkDirty
 * climbs through nested groups, so that changes under one topmost group share a rebuild. Rebuild
 * walks back down, once for each axis.
 */
#include "Engine/Interface/LayoutSystem.h"

#include "Engine/Interface/ContentSizeFitter.h"

namespace Kestrane::Engine {

namespace {

/// Laying out resizes, which asks for another round; two settle all but a layout that chases its own tail.
constexpr int MaxLayoutRounds = 4;

template <class T>
Ref<T> LiveComponentOf(const Ref<Transform>& transform) {
    const Ref<T> component = transform ? transform->GetComponent<T>() : nullptr;
    return component && component->IsEnabled() && transform->GetGameObject()->IsActiveInHierarchy() ? component
                                                                                                    : nullptr;
}

}

void LayoutSystem::MarkDirty(Ref<Transform> transform) {
    // The first parent without a live group ends the climb, and nothing above it is marked.
    while (LiveComponentOf<LayoutGroup>(transform->Parent())) {
        transform = transform->Parent();
    }
    const Ref<RectTransform> root = transform.As<RectTransform>();
    if (root && (LiveComponentOf<LayoutGroup>(root) || LiveComponentOf<ContentSizeFitter>(root)) &&
        std::ranges::find(_dirty, root) == _dirty.end()) {
        _dirty.push_back(root);
    }
}

void LayoutSystem::Update() {
    for (int round = 0; round < MaxLayoutRounds; ++round) {
        // A child without components tells nobody when it is switched or resized, so each group has a quick look.
        for (const LayoutGroup* group : _groups) {
            if (group->ChildrenFingerprint() != group->_arrangedFingerprint) {
                MarkDirty(group->GetTransform());
            }
        }
        if (_dirty.empty()) {
            return;
        }
        // The list is swapped out first, because rebuilding may call MarkDirty, which must not
        // grow the vector being walked. What it adds waits for the next round, or after the last
        // round for the next Update.
        for (const Ref<RectTransform>& root : std::exchange(_dirty, {})) {
            Log::Guard(root.Get(), [&] { Layout::RebuildImmediate(root); });
        }
    }
}

void LayoutSystem::Rebuild(Ref<RectTransform> rect, Axis axis) {
    // The fitter goes before the group, which arranges its children inside the resulting size.
    if (const auto fitter = LiveComponentOf<ContentSizeFitter>(rect)) {
        fitter->Fit(axis);
    }
    if (const auto group = LiveComponentOf<LayoutGroup>(rect)) {
        group->Arrange(axis);
        for (const Ref<Transform>& child : rect->Children()) {
            // Children come after their parent's Arrange, which may set the size they work with. A
            // rectangle without a live group ends the walk.
            Rebuild(child.As<RectTransform>(), axis);
        }
        // Taken last, since fitters further down may have resized the children.
        group->_arrangedFingerprint = group->ChildrenFingerprint();
    }
}

}
