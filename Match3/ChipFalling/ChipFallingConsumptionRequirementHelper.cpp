/*
 * Finds the cells to clear so that goal chips can come down. Goal cells are gathered from the
 * current zone, and the gravity system's downstream path from each gives the cells beneath, of
 * which those with a chip that the impact type can hit are wanted. One method asks this of a
 * single cell, another fills a list. For a target cell, a watch looks the other way, upstream, and
 * reports when the goal chip found there changes cell.
 */
#include "Match3/ChipFalling/ChipFallingConsumptionRequirementHelper.h"

#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Gravity/GravitySystem.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Requirements/RequirementHelpers/RequirementUtils.h"

namespace Kestrane::Match3::Runtime::inline ChipFalling {

/// Watches the nearest goal chip upstream of the cell, which would come down through it.
class ChipFallingConsumptionRequirementHelper::FallingChipWatch final : public TargetCellInfo {
public:
    // The chip is picked once, here, and the break keeps it to the first one met on the way up.
    // With none upstream, nothing is subscribed.
    FallingChipWatch(Ref<CellComponent> cell, const ChipFallingConsumptionRequirementHelper& helper)
        : TargetCellInfo(cell) {
        for (const Ref<CellComponent>& upstream :
             helper._gravitySystem->EnumerateUpstream(cell, false, std::nullopt, true, true)) {
            if (const Ref<ChipComponent> chip = RequirementUtils::FindChip(upstream, helper.TargetTag())) {
                _chip = chip;
                _chip->CellChanged += {this, &FallingChipWatch::OnCellChanged};
                break;
            }
        }
    }

    void Dispose() override {
        if (_chip) {
            _chip->CellChanged -= {this, &FallingChipWatch::OnCellChanged};
        }
        _chip = nullptr;
    }

private:
    void OnCellChanged(Ref<ChipComponent> /*chip*/, Ref<CellComponent> /*previous*/) { HandleRequiredElementChanged(); }

    Ref<ChipComponent> _chip;
};

KESTRANE_TYPE(ChipFallingConsumptionRequirementHelper, ChipConsumptionRequirementHelper);

void ChipFallingConsumptionRequirementHelper::InjectDependencies(DependencyContainer& container) {
    ChipConsumptionRequirementHelper::InjectDependencies(container);
    _gravitySystem = container.Resolve<GravitySystem>();
}

std::vector<Ref<CellComponent>> ChipFallingConsumptionRequirementHelper::GoalCells() const {
    std::vector<Ref<CellComponent>> cells;
    for (const Ref<CellComponent>& cell : GetGrid().CellsInCurrentZone()) {
        if (RequirementUtils::FindChip(cell, TargetTag())) {
            cells.push_back(cell);
        }
    }
    return cells;
}

// Checks on the cell itself come first, since the search after them scans the zone and walks down
// from one goal cell after another until a path holds this cell.
bool ChipFallingConsumptionRequirementHelper::IsCellToImpact(Ref<CellComponent> cell,
                                                             const std::shared_ptr<ImpactType>& impactType) const {
    const Ref<ChipComponent> chip = cell->Chip();
    if (!chip || RequirementUtils::FindChip(cell, TargetTag()) || !RequirementUtils::CanBeImpacted(chip, impactType)) {
        return false;
    }
    // Clearing a cell below a goal chip lets that chip come further down.
    return std::ranges::any_of(GoalCells(), [&](const Ref<CellComponent>& goalCell) {
        // Held in a local so that the iterator found and end() belong to the same range.
        const auto downstream = _gravitySystem->EnumerateDownstream(goalCell, true, true, false);
        return std::ranges::find(downstream, cell) != downstream.end();
    });
}

void ChipFallingConsumptionRequirementHelper::FindCellsToImpact(const std::shared_ptr<ImpactType>& impactType,
                                                                Cells& cells) const {
    if (cells.IsFilled()) {
        return;
    }
    for (const Ref<CellComponent>& goalCell : GoalCells()) {
        for (const Ref<CellComponent>& cell : _gravitySystem->EnumerateDownstream(goalCell, true, true, false)) {
            const Ref<ChipComponent> chip = cell->Chip();
            // Empty cells and chips that cannot be hit are passed over, and the walk goes on
            // beneath them. A refused TryAdd ends the whole search, not just this path, so goal
            // cells earlier in grid order are served first.
            if (chip && RequirementUtils::CanBeImpacted(chip, impactType) && !cells.TryAdd(cell)) {
                return;
            }
        }
    }
}

std::shared_ptr<RequirementHelper::TargetCellInfo> ChipFallingConsumptionRequirementHelper::CreateTargetCellInfo(
    Ref<CellComponent> cell) const {
    return std::make_shared<FallingChipWatch>(cell, *this);
}

}
