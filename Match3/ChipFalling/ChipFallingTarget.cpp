/*
 * Takes acceptable chips out of play when they come to rest in the exit's cell. Sync exchanges the
 * cell position and the accepted tags with the level state, the exit is then hung on its cell, and
 * Start subscribes to that cell. From there a finished movement consumes the chip at once, while a
 * silent change only schedules the consumption, to be cancelled at the next silent change if it is
 * still open.
 */
#include "Match3/ChipFalling/ChipFallingTarget.h"

#include "Core/Synchronization/State.h"
#include "Core/Synchronization/Synchronizers.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipTags/ChipTagContainer.h"
#include "Match3/ChipTags/ChipTagSynchronizer.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Impacting/Impact.h"
#include "Match3/Impacting/ImpactType.h"

#include <fmt/format.h>

namespace Kestrane::Match3::Runtime::inline ChipFalling {

KESTRANE_TYPE(ChipFallingTarget);

void ChipFallingTarget::Describe(Type<ChipFallingTarget>& type) {
    type.Is<BaseBehaviour, ILevelComponentSynchronizable, IInjectable>().Field("_impactType",
                                                                               &ChipFallingTarget::_impactType);
}

void ChipFallingTarget::InjectDependencies(DependencyContainer& container) {
    _chipTagContainer = container.Resolve<ChipTagContainer>();
    _gridSystem = container.Resolve<GridSystem>();
}

void ChipFallingTarget::Sync(State& state) {
    // Calling Cell() here could look up the grid by a position not yet synced and keep that cell
    // for good. A cell that is already known refreshes the position, so that a state being written
    // gets the present one.
    const Ref<CellComponent> cell = _cell ? _cell : GetComponentInParent<CellComponent>();
    if (cell) {
        _containingCellGridPosition = cell->GridPosition();
    }
    state.SyncObject("cellGridPosition", _containingCellGridPosition, Vector2IntSynchronizer());
    state.SyncObject(
        "acceptableChips", _chips,
        ChipTagsHashSetSynchronizer(_chipTagContainer ? _chipTagContainer : ChipTagContainer::InstanceEditor()));
}

void ChipFallingTarget::OnBuildingLevelSynchronized() {
    const Ref<CellComponent> cell = Cell();
    if (!cell) {
        Log::Error(fmt::format("Chip exit at ({}, {}) has no cell there, and does nothing.",
                               _containingCellGridPosition.x, _containingCellGridPosition.y),
                   this);
        return;
    }
    // The zero set next is measured from this new parent, so the exit lands on the cell's origin.
    GetTransform()->SetParent(cell->GetTransform(), Keep::Local);
    GetTransform()->SetLocalPosition({});
}

// A parent cell goes before the stored position, which needs the injected grid. Only a found cell
// is kept, so a failed lookup is tried again at the next call.
Ref<CellComponent> ChipFallingTarget::Cell() {
    if (!_cell) {
        _cell = GetComponentInParent<CellComponent>();
    }
    if (!_cell && _gridSystem) {
        _cell = _gridSystem->GetCell(_containingCellGridPosition);
    }
    return _cell;
}

bool ChipFallingTarget::IsAcceptableChip(Ref<ChipComponent> chip) const {
    if (!chip || !chip->StatusController()->CanBeImpacted(_impactType)) {
        return false;
    }
    // Tags of a chip held inside do not count, empty entries are skipped, and with no tags listed
    // no chip is accepted.
    return std::ranges::any_of(
        _chips, [&chip](const ChipTagPtr& tag) { return tag && chip->Tags()->Has(tag, false, false, false); });
}

void ChipFallingTarget::Start() {
    const Ref<CellComponent> cell = Cell();
    if (!cell) {
        return;
    }
    cell->AddMovementFinishHandler(CellComponent::MovementHandlerType::ChipWayout,
                                   {this, &ChipFallingTarget::OnMovementFinished});
    cell->ChipChangedSilently += {this, &ChipFallingTarget::OnChipChangedSilently};
}

void ChipFallingTarget::OnMovementFinished(Ref<CellComponent> cell, ChipMovementType /*type*/) {
    // A chip that keeps falling ends its movement further down, and so is not taken here.
    const Ref<ChipComponent> chip = cell->Chip();
    if (IsAcceptableChip(chip)) {
        chip->ScheduleConsumption(_impactType)->Perform();
    }
}

// Trying chip A here schedules its impact; a silent change to a chip that is not accepted then
// cancels it and leaves none pending. The field is emptied before Cancel runs, so a call that
// comes back in meanwhile does not meet the same impact again.
void ChipFallingTarget::OnChipChangedSilently(Ref<CellComponent> cell, Ref<ChipComponent> /*previous*/) {
    // One that has been dealt with meanwhile is left alone.
    if (const auto pending = std::exchange(_silentlyScheduledImpact, nullptr);
        pending && pending->GetState() != Impact::ExecutionState::Performed &&
        pending->GetState() != Impact::ExecutionState::Cancelled) {
        pending->Cancel();
    }
    if (const Ref<ChipComponent> chip = cell->Chip(); IsAcceptableChip(chip)) {
        _silentlyScheduledImpact = chip->ScheduleConsumption(_impactType);
    }
}

}
