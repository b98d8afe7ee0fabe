/*
 * Binds the component's two fields, the produced tag and the helper prefab, to the names under
 * which the engine's type description knows them.
 */
#include "Match3/Chip/ChipProducerByImpact.h"

#include "Match3/Requirements/RequirementHelpers/RequirementHelper.h"

namespace Kestrane::Match3::Runtime::inline Chip {

KESTRANE_TYPE(ChipProducerByImpact);

void ChipProducerByImpact::Describe(Type<ChipProducerByImpact>& type) {
    type.Is<BaseBehaviour>()
        .Field("_producingChipTag", &ChipProducerByImpact::_producingChipTag)
        .Field("_helperPrefab", &ChipProducerByImpact::_helperPrefab);
}

}
