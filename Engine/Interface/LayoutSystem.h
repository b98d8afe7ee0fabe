#pragma once

#include "Engine/Interface/LayoutGroup.h"

namespace Kestrane::Engine {

/// Remembers what must be laid out again.
class LayoutSystem {
public:
    void Add(LayoutGroup& group) { _groups.push_back(&group); }
    void Remove(LayoutGroup& group) { std::erase(_groups, &group); }
    void MarkDirty(Ref<Transform> transform);
    void Update();

    static void Rebuild(Ref<RectTransform> rect, Axis axis);

private:
    std::vector<LayoutGroup*> _groups;
    /// The topmost group or fitter over each change.
    std::vector<Ref<RectTransform>> _dirty;
};

}
