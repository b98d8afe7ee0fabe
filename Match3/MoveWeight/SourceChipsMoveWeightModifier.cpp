/*
 * Raises the additional weight of a chip's default criterion and remembers which criteria were
 * raised, so that one call can lower just those again.
 */
#include "Match3/MoveWeight/SourceChipsMoveWeightModifier.h"

#include "Match3/Chip/ChipComponent.h"
#include "Match3/MoveWeight/DefaultChipMoveWeightCriterion.h"

namespace Kestrane::Match3::Runtime::inline MoveWeight {

KESTRANE_TYPE(SourceChipsMoveWeightModifier);

void SourceChipsMoveWeightModifier::Describe(Type<SourceChipsMoveWeightModifier>& type) {
    type.Is<BaseBehaviour>().Field("_additionalWeight", &SourceChipsMoveWeightModifier::_additionalWeight);
}

void SourceChipsMoveWeightModifier::ApplyAdditionalWeight(Ref<ChipComponent> chip) {
    const Ref<DefaultChipMoveWeightCriterion> criterion = chip->MoveWeightCriterion();
    // Add tells whether the criterion is new to the set, so with a weight of 2 a criterion at 5
    // goes to 7 and stays there when its chip is passed again.
    if (criterion && _touchedCriteria.Add(criterion)) {
        criterion->SetAdditionalWeight(criterion->AdditionalWeight() + _additionalWeight);
    }
}

void SourceChipsMoveWeightModifier::RevertAll() {
    for (const Ref<DefaultChipMoveWeightCriterion>& criterion : _touchedCriteria) {
        if (criterion) {
            // Subtracts instead of restoring a saved value, so a change made by other code in the
            // meantime is kept.
            criterion->SetAdditionalWeight(criterion->AdditionalWeight() - _additionalWeight);
        }
    }
    _touchedCriteria.Clear();
}

}
