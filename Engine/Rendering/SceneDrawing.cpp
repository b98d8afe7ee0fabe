/*
 * Walks the active objects under every scene's roots, gathers the enabled renderers that the given
 * camera sees into a tree of items, and draws that tree sorted by place. Masks stay out of the
 * tree, even those inside a group, and draw first, so they are in the draw list before the sprites
 * that they affect.
 */
#include "Engine/Rendering/SceneDrawing.h"

#include "Engine/Rendering/SpriteRenderer.h"

namespace Kestrane::Engine {

void SceneDrawing::Draw(const Camera* camera, DrawList& list) {
    _camera = camera;
    _masks.clear();
    std::vector<Item> items;
    for (const Ref<GameObject>& root : SceneManager::AllRoots(Inactive::Skip)) {
        Collect(*root, items);
    }
    for (Renderer* mask : _masks) {
        mask->Draw(list);
    }
    DrawInOrder(items, list);
}

SceneDrawing::Item SceneDrawing::MakeItem(const Sorted& sorted) {
    const float z = sorted.GetTransform()->Position().z;
    // Places sort ascending, so z is negated to put the farther first: z 5 gives -5 and comes
    // before z 2 with -2. A NaN would break the strict order that sorting needs, so it counts as
    // 0.
    return {{sorted.SortingLayerId(), sorted.SortingOrder(), std::isnan(z) ? 0 : -z}, nullptr, {}};
}

void SceneDrawing::Collect(const GameObject& object, std::vector<Item>& items) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    const SortingGroup* group = object.GetComponent<SortingGroup>().Get();
    const bool isGrouped = group && group->IsEnabled();
    std::vector<Item> members;
    std::vector<Item>& target = isGrouped ? members : items;
    for (const auto& component : object.Components()) {
        auto* renderer = Cast<Renderer>(component.get());
        if (!renderer || !renderer->IsEnabled() || !renderer->IsSeenBy(_camera)) {
            continue;
        }
        if (Cast<SpriteMask>(renderer)) {
            _masks.push_back(renderer);
        } else {
            target.emplace_back(MakeItem(*renderer)).renderer = renderer;
        }
    }
    for (const Transform* child : object.GetTransform()->LiveChildren()) {
        Collect(*child->GetGameObject(), target);
    }
    // A group with nothing to draw adds no item. The item's renderer stays null, which is how
    // DrawInOrder knows a group.
    if (!members.empty()) {
        items.emplace_back(MakeItem(*group)).members = std::move(members);
    }
}

void SceneDrawing::DrawInOrder(std::vector<Item>& items, DrawList& list) {
    // Stable, so that items with equal places keep the order in which the hierarchy was walked.
    std::ranges::stable_sort(items, {}, &Item::place);
    for (Item& item : items) {
        if (item.renderer) {
            Log::Guard(item.renderer, [&] { item.renderer->Draw(list); });
        } else {
            DrawInOrder(item.members, list);
        }
    }
}

}
