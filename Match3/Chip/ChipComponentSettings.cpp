/*
 * Describes the settings to the type system, tying each field to a quoted name; a field that is
 * given no value keeps the default from the header.
 */
#include "Match3/Chip/ChipComponentSettings.h"

#include "Match3/Impacting/ImpactType.h"
#include "Match3/Requirements/RequirementHelpers/RequirementHelper.h"

namespace Kestrane::Match3::Runtime::inline Chip {

KESTRANE_TYPE(ChipComponentSettings);

void ChipComponentSettings::Describe(Type<ChipComponentSettings>& type) {
    type.Is<BaseScriptableObject>()
        .Field("_impactTypes", &ChipComponentSettings::_impactTypes)
        .Field("_baseMoveWeight", &ChipComponentSettings::_baseMoveWeight)
        .Field("_requiredMoveWeight", &ChipComponentSettings::_requiredMoveWeight)
        .Field("_helper", &ChipComponentSettings::_helper)
        .Field("_chipTagSet", &ChipComponentSettings::_chipTagSet);
}

}
