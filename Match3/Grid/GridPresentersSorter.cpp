/*
 * Finds the first options entry for a sorting group's layer and turns the group's grid position
 * into its drawing order.
 */
#include "Match3/Grid/GridPresentersSorter.h"

namespace Kestrane::Match3::Runtime::inline Grid {

KESTRANE_TYPE(GridPresentersSorter);

void GridPresentersSorter::GridSortingOptions::Describe(Type<GridSortingOptions>& type) {
    type.Field("_sortingLayer", &GridSortingOptions::sortingLayer)
        .Field("_isLeftToRight", &GridSortingOptions::isLeftToRight)
        .Field("_isTopToBottom", &GridSortingOptions::isTopToBottom)
        .Field("_orderFactor", &GridSortingOptions::orderFactor);
}

bool GridPresentersSorter::GridSortingOptions::IsSupported(const SortingGroup& group) const {
    return group.SortingLayerId() == static_cast<int>(sortingLayer);
}

void GridPresentersSorter::Describe(Type<GridPresentersSorter>& type) {
    type.Is<BaseBehaviour>().Field("_options", &GridPresentersSorter::_options);
}

void GridPresentersSorter::UpdateSorting(SortingGroup& sortingGroup, Vector2Int gridPosition) const {
    for (const GridSortingOptions& options : _options) {
        if (options.IsSupported(sortingGroup)) {
            // An axis is negated when its order runs against the coordinate. With the default
            // options, (2, 3) gives (2 - 3) * 100 = -100 and (3, 3) gives 0. Cells along one
            // diagonal tie, as (1, 2) also gives -100.
            const int across = options.isLeftToRight ? gridPosition.x : -gridPosition.x;
            const int down = options.isTopToBottom ? -gridPosition.y : gridPosition.y;
            sortingGroup.SetSortingOrder((across + down) * options.orderFactor);
            return;
        }
    }
}

}
