/*
 * Walks the criteria from the board downwards: the cell calculator picks the cells that count and
 * sums its criteria for each, and the chip calculator, itself one of those criteria, goes on to
 * the chip in the cell.
 */
#include "Match3/PlayerActions/ImpactWeights.h"

#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Grid/GridSystem.h"

namespace Kestrane::Match3::Runtime::inline PlayerActions {

KESTRANE_TYPE(ImpactWeightSystem, BaseImpactWeightCriteriaContainer<IImpactWeightCriterion>);
KESTRANE_TYPE(CellImpactWeightCalculator, BaseImpactWeightCriteriaContainer<ICellImpactWeightCriterion>,
              IImpactWeightCriterion, IInjectable, IInitable, IDisposable);
KESTRANE_TYPE(ChipImpactWeightCalculator, BaseImpactWeightCriteriaContainer<IChipImpactWeightCriterion>,
              ICellImpactWeightCriterion, IInjectable, IInitable, IDisposable);

void CellImpactWeightCalculator::InjectDependencies(DependencyContainer& container) {
    _parent = container.Resolve<ImpactWeightSystem>();
    _gridSystem = container.Resolve<GridSystem>();
}

void CellImpactWeightCalculator::Dispose() {
    // Otherwise the parent would keep an entry for this calculator and include it in its next sum.
    if (_parent) {
        _parent->UnregisterCriterion(this);
    }
}

float CellImpactWeightCalculator::CalculateImpactWeight() {
    float weight = 0;
    for (const Ref<CellComponent>& cell : _gridSystem->CellsInCurrentZone()) {
        if (const Ref<ChipComponent> chip = cell->Chip(); chip && chip->IsConsumed()) {
            // The criteria are summed anew for each cell that counts: two such cells with criteria
            // worth 2 and 3 add up to 10.
            weight += Sum(cell);
        }
    }
    return weight;
}

void ChipImpactWeightCalculator::InjectDependencies(DependencyContainer& container) {
    _parent = container.Resolve<CellImpactWeightCalculator>();
}

void ChipImpactWeightCalculator::Dispose() {
    if (_parent) {
        _parent->UnregisterCriterion(this);
    }
}

float ChipImpactWeightCalculator::CalculateImpactWeight(Ref<CellComponent> cell) {
    const Ref<ChipComponent> chip = cell->Chip();
    // The cell is not assumed to be filled, so an empty one weighs 0 whoever asks.
    return chip ? Sum(chip) : 0;
}

}
