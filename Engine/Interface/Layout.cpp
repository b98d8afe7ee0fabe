/*
 * Combines the sizes that the components on one object ask for, and passes requests for a new
 * layout to the canvas system. Changes go through MarkDirty and wait there; RebuildImmediate does
 * not wait and runs both axes at once.
 */
#include "Engine/Interface/Layout.h"

#include "Engine/Interface/CanvasSystem.h"

namespace Kestrane::Engine {

void RectOffset::Read(const ContentValue& content) {
    if (content.IsNumber()) {
        left = right = top = bottom = content.As<float>();
    } else {
        content.ReadFields(this, TypeOf<RectOffset>());
    }
}

void RectOffset::Describe(Type<RectOffset>& type) {
    type.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

void Layout::MarkDirty(const Component& component) {
    if (const Ref<Transform> transform = component.GetTransform()) {
        CanvasSystem::Instance().Layouts().MarkDirty(transform);
    }
}

void Layout::RebuildImmediate(Ref<RectTransform> rect) {
    // The order matters: a grid counts its columns from its width, and its height follows from
    // them.
    LayoutSystem::Rebuild(rect, Axis::Horizontal);
    LayoutSystem::Rebuild(rect, Axis::Vertical);
}

LayoutSizes Layout::Measure(const RectTransform& rect, Axis axis) {
    constexpr std::array members{&LayoutSizes::min, &LayoutSizes::preferred, &LayoutSizes::flexible};
    // For each size, the priority of whoever asked, and how much.
    std::array<std::pair<int, float>, members.size()> best;
    best.fill({std::numeric_limits<int>::min(), 0});
    for (const Ref<Component>& component : rect.GetComponents<Component>()) {
        if (const auto element = component.As<ILayoutElement>(); element && component->IsEnabled()) {
            const LayoutSizes sizes = element->Measure(axis);
            for (std::size_t index = 0; index < members.size(); ++index) {
                if (sizes.*members[index] >= 0) {
                    // Pairs compare by priority first and by size second: 80 at priority 0 loses
                    // to 50 at priority 1, which loses to 60 at priority 1.
                    best[index] = std::max(best[index], {element->LayoutPriority(), sizes.*members[index]});
                }
            }
        }
    }
    // A size nobody asked for stays 0. The preferred size is raised to the minimum, so callers can
    // clamp between the two.
    return {best[0].second, std::max(best[0].second, best[1].second), best[2].second};
}

}
