/*
 * Applies a layer and an order to the canvas on enabling and whenever a setter changes one of
 * them. A canvas in the world or with a camera takes both as they are; any other becomes an
 * overlay, with both folded into one number. The overrider works through the same setters, and
 * puts the saved values back when disabled.
 */
#include "Core/Canvases/CanvasSorter.h"

#include "Engine/Interface/Canvas.h"
#include "Engine/Rendering/Renderer.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline Canvases {

KESTRANE_TYPE(CanvasSorter);

void CanvasSorter::Describe(Type<CanvasSorter>& type) {
    type.Is<BaseBehaviour>()
        .Field("_sortingLayerId", &CanvasSorter::_sortingLayerId)
        .Field("_sortingOrder", &CanvasSorter::_sortingOrder);
}

void CanvasSorter::SetSortingLayerId(int layerId) {
    // The exchange stores the new value and returns the old one, so setting an equal value does no
    // work.
    if (std::exchange(_sortingLayerId, layerId) != layerId) {
        UpdateCanvasSorting();
    }
}

void CanvasSorter::SetSortingOrder(int order) {
    if (std::exchange(_sortingOrder, order) != order) {
        UpdateCanvasSorting();
    }
}

Ref<Canvas> CanvasSorter::GetCanvas() const {
    return GetComponent<Canvas>();
}

void CanvasSorter::UpdateCanvasSorting() const {
    const Ref<Canvas> canvas = GetCanvas();
    canvas->SetSortingLayerId(_sortingLayerId);
    if (canvas->GetRenderMode() == RenderMode::World || canvas->WorldCamera()) {
        canvas->SetSortingOrder(_sortingOrder);
        return;
    }

    // Layer and order are packed into the range of a 16-bit order.
    constexpr int OrderRange = 65536;
    // Gives each layer an equal share of the range, which requires Loading to be the highest
    // layer. If it were 7, a share would be 65536 / 8 = 8192.
    constexpr int LayerWidth = OrderRange / (static_cast<int>(SortingLayer::Loading) + 1);
    // Such an order would run into the next layer's share. It is reported but still applied.
    if (_sortingOrder >= LayerWidth) {
        Log::Error(
            fmt::format("[{}] Sorting order {} for {} exceeds  available width {} for sorting layers in Overlay mode.",
                        GetGameObject()->GetScene()->Name(), _sortingOrder, Name(), LayerWidth),
            this);
    }
    canvas->SetRenderMode(RenderMode::Overlay);
    // Subtracting half the range makes layer 0 start at -32768. With shares of 8192, layer 2 and
    // order 5 give 5 + 16384 - 32768 = -16379.
    canvas->SetSortingOrder(_sortingOrder + _sortingLayerId * LayerWidth - OrderRange / 2);
}

KESTRANE_TYPE(CanvasSortingOverrider);

void CanvasSortingOverrider::Describe(Type<CanvasSortingOverrider>& type) {
    type.Is<BaseBehaviour>()
        .Field("_canvasSorter", &CanvasSortingOverrider::_canvasSorter)
        .Field("_sortingLayer", &CanvasSortingOverrider::_sortingLayer)
        .Field("_sortingOrder", &CanvasSortingOverrider::_sortingOrder);
}

void CanvasSortingOverrider::OnEnable() {
    // Saved before Apply overwrites them, for OnDisable to restore.
    _previousIsOverriding = _canvasSorter->GetCanvas()->OverrideSorting();
    _previousLayer = _canvasSorter->SortingLayerId();
    _previousOrder = _canvasSorter->SortingOrder();
    Apply(true, _sortingLayer, _sortingOrder);
}

void CanvasSortingOverrider::Apply(bool isOverriding, int layer, int order) const {
    // OnEnable has already used the sorter by this point, so the check matters to OnDisable, when
    // the sorter may be gone.
    if (_canvasSorter) {
        _canvasSorter->GetCanvas()->SetOverrideSorting(isOverriding);
        _canvasSorter->SetSortingLayerId(layer);
        _canvasSorter->SetSortingOrder(order);
    }
}

}
