#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Utils {

/// Gathers the elements that belong to one hub, leaving out those of the hubs nested in it.
template <class TElement, class THub>
class HubUtils {
public:
    /// Breadth first, inactive objects included. The root's own elements are always taken. With `includeHubs`, so is a
    /// nested hub that is itself an element.
    static void FindComponents(std::vector<Ref<TElement>>& results, Ref<SceneObject> root, bool includeHubs = false,
                               bool clearResults = true) {
        if (clearResults) {
            results.clear();
        }
        std::vector<const Transform*> queue;
        CollectElements(results, *root->GetTransform(), queue);
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const std::vector<Ref<THub>> hubs = queue[next]->GetComponents<THub>();
            if (hubs.empty()) {
                CollectElements(results, *queue[next], queue);
            }
            for (const Ref<THub>& hub : hubs) {
                if (const Ref<TElement> element = hub.template As<TElement>(); element && includeHubs) {
                    results.push_back(element);
                }
            }
        }
    }

private:
    static void CollectElements(std::vector<Ref<TElement>>& results, const Transform& node,
                                std::vector<const Transform*>& queue) {
        std::ranges::copy(node.GetComponents<TElement>(), std::back_inserter(results));
        std::ranges::copy(node.LiveChildren(), std::back_inserter(queue));
    }
};

}
