/*
 * Caches the cell component on waking, so a derived class that overrides Awake must call this one
 * to keep Cell() set.
 */
#include "Match3/MoveWeight/CellMoveWeightCriterion.h"

#include "Match3/Cell/CellComponent.h"

namespace Kestrane::Match3::Runtime::inline MoveWeight {

KESTRANE_TYPE(CellMoveWeightCriterion);

void CellMoveWeightCriterion::Describe(Type<CellMoveWeightCriterion>& type) {
    type.Is<BaseBehaviour, IWeightCriterion>();
}

void CellMoveWeightCriterion::Awake() {
    _cell = GetComponent<CellComponent>();
}

}
