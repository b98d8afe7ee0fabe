#pragma once

#include "Match3/BoardInput/BaseInputComponent.h"

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
class CellPresenter;
}

namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}

namespace Kestrane::Match3::Runtime::inline ChipViews {
class ChipSelectionPresenter;
}

namespace Kestrane::Match3::Runtime::inline Impacting {
class ImpactType;
}

namespace Kestrane::Match3::Runtime::inline BoardInput {

/// Selects a cell by a long tap, for the cheat panel to change its chip. The next touch on the board clears it.
class ChipSelectionInput final : public BaseTapInput {
public:
    static void Describe(Type<ChipSelectionInput>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCellLongTapped(Ref<CellComponent> cell);
    void OnCellSwiped(Ref<CellPresenter> presenter, Vector2 offset);
    void OnSelectedChipImpacted(Ref<ChipComponent> chip, const std::shared_ptr<ImpactType>& type);
    void Deselect();

    Ref<ChipSelectionPresenter> _selectionPresenter;
    Ref<ChipComponent> _selectedChip;
};

}
