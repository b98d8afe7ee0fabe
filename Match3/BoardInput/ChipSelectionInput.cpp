/*
 * Keeps at most one cell selected, together with the chip that was in it at the time. A long tap
 * moves the selection, while a swipe or an impact on the chip ends it through Deselect.
 * Subscriptions to the cell presenters follow OnEnable and OnDisable, and the one to the chip
 * follows the selection.
 */
#include "Match3/BoardInput/ChipSelectionInput.h"

#include "Match3/Cell/CellComponent.h"
#include "Match3/Cell/CellPresenter.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Chip/ChipStatusController.h"
#include "Match3/ChipViews/ChipSelectionPresenter.h"
#include "Match3/Impacting/ImpactType.h"

namespace Kestrane::Match3::Runtime::inline BoardInput {

KESTRANE_TYPE(ChipSelectionInput);

void ChipSelectionInput::Describe(Type<ChipSelectionInput>& type) {
    type.Is<BaseTapInput>().Field("_selectionPresenter", &ChipSelectionInput::_selectionPresenter);
}

void ChipSelectionInput::OnEnable() {
    BaseTapInput::OnEnable();
    for (const auto& presenter : CellPresenters()) {
        presenter->CellLongTapped += {this, &ChipSelectionInput::OnCellLongTapped};
        presenter->CellSwiped += {this, &ChipSelectionInput::OnCellSwiped};
    }
    _selectionPresenter->SetDisabled();
}

void ChipSelectionInput::OnDisable() {
    for (const auto& presenter : CellPresenters()) {
        // A presenter may have gone since OnEnable, so each one is tested before it is used.
        if (presenter) {
            presenter->CellLongTapped -= {this, &ChipSelectionInput::OnCellLongTapped};
            presenter->CellSwiped -= {this, &ChipSelectionInput::OnCellSwiped};
        }
    }
}

void ChipSelectionInput::OnCellLongTapped(Ref<CellComponent> cell) {
    if (SelectedCell() == cell) {
        return;
    }
    // The old selection goes before the new cell is examined, so a long tap on an empty cell or on
    // a chip that can't be moved just clears it.
    Deselect();
    if (cell->IsEmpty() || !cell->Chip()->StatusController()->CanBeMoved()) {
        return;
    }
    SetSelectedCell(cell);
    _selectedChip = cell->Chip();
    _selectedChip->Impacted += {this, &ChipSelectionInput::OnSelectedChipImpacted};
    _selectionPresenter->SetEnabled(cell);
}

void ChipSelectionInput::OnCellSwiped(Ref<CellPresenter> /*presenter*/, Vector2 /*offset*/) {
    Deselect();
}

void ChipSelectionInput::OnSelectedChipImpacted(Ref<ChipComponent> /*chip*/,
                                                const std::shared_ptr<ImpactType>& /*type*/) {
    Deselect();
}

void ChipSelectionInput::Deselect() {
    // The field is emptied before unsubscribing, so a repeated Deselect finds no chip and does
    // nothing for it. The chip is kept apart from the cell because the cell may hold another chip
    // by now.
    if (const Ref<ChipComponent> chip = std::exchange(_selectedChip, nullptr)) {
        chip->Impacted -= {this, &ChipSelectionInput::OnSelectedChipImpacted};
    }
    if (SelectedCell()) {
        SetSelectedCell(nullptr);
        _selectionPresenter->SetDisabled();
        // The marker returns to this object's own position, so it doesn't stay over the cell it
        // has left.
        _selectionPresenter->GetTransform()->SetPosition(GetTransform()->Position());
    }
}

}
