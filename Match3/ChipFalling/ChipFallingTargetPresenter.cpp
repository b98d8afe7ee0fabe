/*
 * Registers the exit's view with the grid animator at Start, under the grid position of the exit's
 * cell.
 */
#include "Match3/ChipFalling/ChipFallingTargetPresenter.h"

#include "Match3/Cell/CellComponent.h"
#include "Match3/ChipFalling/ChipFallingTarget.h"

namespace Kestrane::Match3::Runtime::inline ChipFalling {

KESTRANE_TYPE(ChipFallingTargetPresenter, CellContentAnimatee);

Ref<ChipFallingTarget> ChipFallingTargetPresenter::GetChipFallingTarget() const {
    if (_innerChipFallingTarget.IsEmpty()) {
        _innerChipFallingTarget = GetComponentInParent<ChipFallingTarget>();
    }
    return _innerChipFallingTarget;
}

void ChipFallingTargetPresenter::Start() {
    const Ref<ChipFallingTarget> target = GetChipFallingTarget();
    // Without a target among the parents, or a cell for it, nothing is registered.
    if (const Ref<CellComponent> cell = target ? target->Cell() : nullptr) {
        RegisterToGridAnimator(cell->GridPosition());
    }
}

}
