#pragma once

#include "Core/Core.h"
#include "Engine/Rendering/Renderer.h"

namespace Kestrane::Match3::Runtime::inline Grid {

/// Gives the views in cells their drawing order by position.
class GridPresentersSorter final : public BaseBehaviour {
public:
    struct GridSortingOptions {
        static void Describe(Type<GridSortingOptions>& type);

        bool IsSupported(const SortingGroup& group) const;

        SortingLayer sortingLayer = SortingLayer::Default;
        bool isLeftToRight = true;
        bool isTopToBottom = true;
        int orderFactor = 100;
    };

    static void Describe(Type<GridPresentersSorter>& type);

    /// Does nothing for a group on a layer that has no options.
    void UpdateSorting(SortingGroup& sortingGroup, Vector2Int gridPosition) const;

private:
    std::vector<GridSortingOptions> _options;
};

}
