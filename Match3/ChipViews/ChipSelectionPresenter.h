/*
 * Declares a highlight that is moved from cell to cell, with one call to show it and one to hide
 * it.
 */
#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}

namespace Kestrane::Match3::Runtime::inline ChipViews {

/// The highlight on a selected cell.
class ChipSelectionPresenter final : public BaseBehaviour {
public:
    void SetEnabled(Ref<CellComponent> cell);
    void SetDisabled();
};

}
