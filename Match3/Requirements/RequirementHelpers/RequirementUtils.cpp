/*
 * Answers tag and impact questions about chips with stateless checks that build on each other,
 * from the tag test through the chip lookup to the predicate.
 */
#include "Match3/Requirements/RequirementHelpers/RequirementUtils.h"

#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipTags/ChipTag.h"
#include "Match3/Impacting/ImpactType.h"

namespace Kestrane::Match3::Runtime::inline Requirements {

bool RequirementUtils::CanBeImpacted(Ref<ChipComponent> chip, const std::shared_ptr<ImpactType>& impactType) {
    // The chip must not be null once an impact type is given.
    return !impactType || chip->StatusController()->CanBeImpacted(impactType);
}

bool RequirementUtils::IsChipHasChipTag(const std::shared_ptr<ChipTag>& tag, Ref<ChipComponent> chip) {
    return tag && chip && chip->Tags()->Has(tag, false, false, false);
}

bool RequirementUtils::HasChipWithTag(Ref<CellComponent> cell, const std::shared_ptr<ChipTag>& tag,
                                      const Delegate<bool(Ref<ChipComponent>)>& predicate) {
    const Ref<ChipComponent> chip = FindChip(cell, tag);
    return chip && (!predicate || predicate(chip));
}

Ref<ChipComponent> RequirementUtils::FindChip(Ref<CellComponent> cell, const std::shared_ptr<ChipTag>& tag) {
    // An empty cell gives null here, because the tag test rejects a missing chip.
    return IsChipHasChipTag(tag, cell->Chip()) ? cell->Chip() : nullptr;
}

}
