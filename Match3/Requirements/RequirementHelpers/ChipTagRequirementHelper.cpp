/*
 * Finds the cells whose chip carries a target tag and can take a given impact. Derived kinds
 * supply the tag through TargetTag(); the cell test, the search of the current zone and the
 * per-cell record all build on it. The search calls the virtual IsCellToImpact(), so a kind that
 * narrows the test narrows the search too. Injection must supply the grid before a search.
 */
#include "Match3/Requirements/RequirementHelpers/ChipTagRequirementHelper.h"

#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipTags/ChipTag.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Impacting/ImpactType.h"
#include "Match3/Requirements/ChipCleanupRequirement.h"
#include "Match3/Requirements/Requirement.h"
#include "Match3/Requirements/RequirementHelpers/RequirementHelper.h"
#include "Match3/Requirements/RequirementHelpers/RequirementUtils.h"

namespace Kestrane::Match3::Runtime::inline Requirements {
namespace {

/// Follows the chip that was in the cell when the record was made.
class TargetChipInfo final : public RequirementHelper::TargetCellInfo {
public:
    TargetChipInfo(Ref<CellComponent> cell, Ref<ChipComponent> chip) : TargetCellInfo(cell), _chip(chip) {
        // The cell may hold no matching chip; the record is then still made, but has nothing to
        // follow.
        if (_chip) {
            _chip->CellChanged += {this, &TargetChipInfo::OnCellChanged};
        }
    }

    // Removes the handler that holds this record's address, so it must run before the record is
    // destroyed.
    void Dispose() override {
        if (_chip) {
            _chip->CellChanged -= {this, &TargetChipInfo::OnCellChanged};
        }
    }

private:
    // Any move of the chip counts as a change of the required element, whichever cell it goes to.
    void OnCellChanged(Ref<ChipComponent> /*chip*/, Ref<CellComponent> /*previous*/) { HandleRequiredElementChanged(); }

    Ref<ChipComponent> _chip;
};

}

KESTRANE_TYPE(ChipCleanupRequirementHelper, ChipTagRequirementHelper);
KESTRANE_TYPE(ChipImpactRequirementHelper);

void ChipTagRequirementHelper::Describe(Type<ChipTagRequirementHelper>& type) {
    type.Is<RequirementHelper, IInjectable>();
}

void ChipTagRequirementHelper::InjectDependencies(DependencyContainer& container) {
    _grid = container.Resolve<GridSystem>();
}

bool ChipTagRequirementHelper::IsCellToImpact(Ref<CellComponent> cell,
                                              const std::shared_ptr<ImpactType>& impactType) const {
    const Ref<ChipComponent> chip = RequirementUtils::FindChip(cell, TargetTag());
    // A chip already consumed is no target, even if it still sits in its cell.
    return chip && !chip->IsConsumed() && RequirementUtils::CanBeImpacted(chip, impactType);
}

void ChipTagRequirementHelper::FindCellsToImpact(const std::shared_ptr<ImpactType>& impactType, Cells& cells) const {
    for (const Ref<CellComponent>& cell : _grid->CellsInCurrentZone()) {
        // The order matters: a cell that an earlier search put in the list is skipped before
        // TryAdd(), since a failed add ends the whole search.
        if (IsCellToImpact(cell, impactType) && !cells.Contains(cell) && !cells.TryAdd(cell)) {
            break;
        }
    }
}

std::shared_ptr<RequirementHelper::TargetCellInfo> ChipTagRequirementHelper::CreateTargetCellInfo(
    Ref<CellComponent> cell) const {
    // The chip is looked up once, here; one that enters the cell later is not followed by this
    // record.
    return std::make_shared<TargetChipInfo>(cell, RequirementUtils::FindChip(cell, TargetTag()));
}

void ChipTagRequirementHelper::RegisterWeightCriterion() {
    // The message names the concrete type, which shows which helper was asked.
    throw NotSupportedError(GetType().Name() + " takes no part in the weighing of impacts.");
}

void ChipTagRequirementHelper::UnregisterWeightCriterion() {
    // The qualified name bypasses virtual dispatch, so this throws even in a kind that overrides
    // only the registering method.
    ChipTagRequirementHelper::RegisterWeightCriterion();
}

void ChipCleanupRequirementHelper::Initialize(const std::shared_ptr<Requirement>& requirement) {
    _requirement = Cast<ChipCleanupRequirement>(requirement);
}

std::shared_ptr<ChipTag> ChipCleanupRequirementHelper::TargetTag() const {
    return _requirement ? _requirement->RequiredChipTag() : nullptr;
}

void ChipImpactRequirementHelper::Describe(Type<ChipImpactRequirementHelper>& type) {
    type.Is<ChipTagRequirementHelper>().Field("_chipTag", &ChipImpactRequirementHelper::_chipTag);
}

// The base test looks at the cell alone and accepts one outside the current zone; this kind
// refuses it. That matters for direct calls, since the search visits only cells of the zone. The
// base test runs first and spares most refused cells the linear lookup.
bool ChipImpactRequirementHelper::IsCellToImpact(Ref<CellComponent> cell,
                                                 const std::shared_ptr<ImpactType>& impactType) const {
    if (!ChipTagRequirementHelper::IsCellToImpact(cell, impactType)) {
        return false;
    }
    const auto& zone = GetGrid().CellsInCurrentZone();
    return std::ranges::find(zone, cell) != zone.end();
}

}
