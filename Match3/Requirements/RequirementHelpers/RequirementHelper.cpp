/*
 * Wraps the cells chosen by a concrete helper in target infos, first collecting them in a scratch
 * container built from the caller's size and uniqueness setting.
 */
#include "Match3/Requirements/RequirementHelpers/RequirementHelper.h"

#include "Match3/Cell/CellComponent.h"
#include "Match3/Impacting/ImpactType.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Match3::Runtime::inline Requirements {

void RequirementHelper::Describe(Type<RequirementHelper>& type) {
    type.Is<BaseBehaviour>();
}

void RequirementHelper::FindCellsToImpact(const std::shared_ptr<ImpactType>& impactType, TargetCellInfos& infos) const {
    Cells cells(infos.Size(), infos.ContainsUniqueItems());
    FindCellsToImpact(impactType, cells);
    for (const Ref<CellComponent>& cell : cells) {
        // The first refused info ends the loop, so later cells are dropped.
        if (!infos.TryAdd(CreateTargetCellInfo(cell))) {
            break;
        }
    }
}

}
