#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class Canvas;
}

namespace Kestrane::Core::Runtime::inline Canvases {

/// Keeps the canvas on its object in one global order, also as an overlay, where sorting layers do not count.
class CanvasSorter : public BaseBehaviour {
public:
    static void Describe(Type<CanvasSorter>& type);

    int SortingLayerId() const { return _sortingLayerId; }
    void SetSortingLayerId(int layerId);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    Ref<Canvas> GetCanvas() const;

protected:
    void OnEnable() override { UpdateCanvasSorting(); }

private:
    void UpdateCanvasSorting() const;

    int _sortingLayerId = 0;
    int _sortingOrder = 0;
};

/// Gives a sorter another layer and order while it is enabled.
class CanvasSortingOverrider final : public BaseBehaviour {
public:
    static void Describe(Type<CanvasSortingOverrider>& type);

private:
    void OnEnable() override;
    void OnDisable() override { Apply(_previousIsOverriding, _previousLayer, _previousOrder); }
    void Apply(bool isOverriding, int layer, int order) const;

    Ref<CanvasSorter> _canvasSorter;
    int _sortingLayer = 0;
    int _sortingOrder = 0;

    bool _previousIsOverriding = false;
    int _previousLayer = 0;
    int _previousOrder = 0;
};

}
