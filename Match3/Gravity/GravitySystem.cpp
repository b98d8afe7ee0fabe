/*
 * Fills empty cells by letting chips fall into them from the cells that `_paths` names. Events of
 * the board queue cells in `_cellsToProcess`, and the pass run by `LateUpdate` takes them from the
 * back, settling the cell below before the one above. `FallChip` hands a chip over, and the events
 * this raises can queue more cells for the same pass. Each falling chip has a record in
 * `_fallingChips`, whose handle holds the end of its movement until a pass finds it landed.
 * Dependencies must be injected before enabling, because `OnEnable` sizes the notes by the grid
 * and queueing needs them.
 */
#include "Match3/Gravity/GravitySystem.h"

#include "Core/General/ICustomRandom.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipGeneration/GeneratorComponent.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Teleportation/Teleport.h"

namespace Kestrane::Match3::Runtime::inline Gravity {
namespace {

using Dir = DirectionExtensions;

// A null cell or `Direction::None` yields null, so callers can chain lookups without a check of
// their own.
Ref<CellComponent> NeighbourAt(const Ref<CellComponent>& cell, Direction direction) {
    return cell && direction != Direction::None ? cell->GetCellNearby(direction) : nullptr;
}

}

KESTRANE_TYPE(GravitySystem);

void GravitySystem::Describe(Type<GravitySystem>& type) {
    type.Is<BaseBehaviour, IFieldDestabilizer, IInjectable, IDisposable>().Field("_enableSideFalling",
                                                                                 &GravitySystem::_enableSideFalling);
}

void GravitySystem::InjectDependencies(DependencyContainer& container) {
    _grid = container.Resolve<GridSystem>();
    _fieldStabilizationSystem = container.Resolve<FieldStabilizationSystem>();
    _instantiator = container.Resolve<Instantiator>();
    _random = container.Resolve<ICustomRandom>("Random");
    // The walks serve others before gravity is switched on, only without the tables of sources.
    _paths.SetGrid(_grid);
}

void GravitySystem::Dispose() {
    // The list is swapped out first, so nothing that disposing of a teleport sets off can alter
    // the sequence being walked.
    for (const Ref<Teleport>& teleport : std::exchange(_teleports, {})) {
        _instantiator->DisposeComponent(teleport);
    }
    _paths.ClearTeleports();
    _paths.ClearTables();
    _cellsToProcess.clear();
    _candidateCells.clear();
    _downstreamBlockingCells.clear();
    _fallingChips.clear();
    _isUpstreamCachingEnabled = false;
    // Reset in place, the notes keep their number, and `NoteOf` still finds an entry for every
    // index it had before.
    for (PassNote& note : _notes) {
        note = {};
    }
    Stabilized.Clear();
    Destabilized.Clear();
}

void GravitySystem::RegisterTeleport(Ref<Teleport> teleport) {
    // This goes first because it throws when the target already has a teleport, and `_teleports`
    // must then stay as it was.
    _paths.AddTeleport(teleport->SourceCell(), teleport->TargetCell());
    _teleports.push_back(teleport);
}

// `FallChip` updates `cellFrom` at every step, so a record names the last cell its chip left. If A
// fell from cell 5 to cell 6 and B now has cell 5, asking for B gives A.
Ref<ChipComponent> GravitySystem::FindPreviousFallingChip(Ref<ChipComponent> chip) const {
    const Ref<CellComponent> cell = chip->Cell();
    for (const FallingChip& record : _fallingChips) {
        if (record.cellFrom == cell) {
            return record.chip;
        }
    }
    return nullptr;
}

GravitySystem::Cells GravitySystem::EnumerateDownstream(Ref<CellComponent> startCell, bool checkSides, bool acceptEmpty,
                                                        bool checkBarriers) const {
    Cells cells;
    _paths.WalkDownstream(startCell, checkSides, acceptEmpty, checkBarriers, [&cells](Ref<CellComponent> cell) {
        cells.push_back(cell);
        return true;
    });
    return cells;
}

GravitySystem::Cells GravitySystem::EnumerateUpstream(Ref<CellComponent> startCell, bool checkSides,
                                                      std::optional<int> count, bool checkBarriers,
                                                      bool includingStart) const {
    Cells cells;
    // The visitor below adds a cell before it compares, so a count of 0 would still yield one cell
    // without this check. No count means no limit.
    if (count && *count <= 0) {
        return cells;
    }
    _paths.WalkUpstream(startCell, checkSides && _enableSideFalling, checkBarriers, includingStart,
                        [&cells, count](Ref<CellComponent> cell) {
                            cells.push_back(cell);
                            return !count || static_cast<int>(cells.size()) < *count;
                        });
    return cells;
}

void GravitySystem::OnEnable() {
    _fieldStabilizationSystem->AddDestabilizer(this);
    _paths.SetGrid(_grid);
    _paths.SetSideFalling(_enableSideFalling);
    // The notes must exist before the loop, as `AddToProcessing` looks one up. A board of 9 by 8
    // gets 72.
    _notes.assign(static_cast<std::size_t>(_grid->Width()) * static_cast<std::size_t>(_grid->Height()), {});
    // `OnDisable` unsubscribes from this copy, so the handlers come off the same cells they were
    // put on.
    _watchedCells = _grid->Cells();
    for (const Ref<CellComponent>& cell : _watchedCells) {
        if (const auto generator = cell->GetComponentInChildren<GeneratorComponent>(Inactive::Include)) {
            generator->ChipGenerated += {this, &GravitySystem::OnChipGenerated};
        }
        cell->AddMovementStopHandler(CellComponent::MovementHandlerType::Falling,
                                     {this, &GravitySystem::OnChipStopped});
        cell->ChipChanged += {this, &GravitySystem::OnChipChanged};
        cell->ChipMovingFinished += {this, &GravitySystem::OnCellChipMovingFinished};
        cell->StabilizedConcrete += {this, &GravitySystem::CheckCell};
        // A cell that is empty already raises no change, so it has to be queued here.
        if (cell->IsEmpty()) {
            AddToProcessing(cell);
        }
    }
    _paths.BuildTables();
}

void GravitySystem::OnDisable() {
    if (_fieldStabilizationSystem) {
        _fieldStabilizationSystem->RemoveDestabilizer(this);
    }
    _paths.ClearTables();
    for (const Ref<CellComponent>& cell : std::exchange(_watchedCells, {})) {
        if (!cell) {
            continue;
        }
        if (const auto generator = cell->GetComponentInChildren<GeneratorComponent>(Inactive::Include)) {
            generator->ChipGenerated -= {this, &GravitySystem::OnChipGenerated};
        }
        cell->RemoveMovementStopHandler(CellComponent::MovementHandlerType::Falling,
                                        {this, &GravitySystem::OnChipStopped});
        cell->ChipChanged -= {this, &GravitySystem::OnChipChanged};
        cell->ChipMovingFinished -= {this, &GravitySystem::OnCellChipMovingFinished};
        cell->StabilizedConcrete -= {this, &GravitySystem::CheckCell};
    }
    // Only an explicit enable starts it again, not its object coming back.
    SetEnabled(false);
}

void GravitySystem::LateUpdate() {
    RunPass();
}

// The cell must not be null. The reference holds until `OnEnable` assigns the notes anew, and `at`
// throws for an index beyond them.
GravitySystem::PassNote& GravitySystem::NoteOf(Ref<CellComponent> cell) {
    const Vector2Int position = cell->GridPosition();
    return _notes.at(static_cast<std::size_t>(_grid->CalculateIndex(position.x, position.y)));
}

// Puts the cell on top of the stack, even if it was queued lower down: adding A to [A, B, C] gives
// [B, C, A]. Returns false for a cell already settled in this pass, which callers take to mean
// that there is nothing to wait for.
bool GravitySystem::AddToProcessing(Ref<CellComponent> cell) {
    if (NoteOf(cell).isProcessed) {
        return false;
    }
    // Taken before the erase; otherwise queueing the only queued cell again would raise
    // `Destabilized` a second time with no `Stabilized` between.
    const bool wasEmpty = _cellsToProcess.empty();
    std::erase(_cellsToProcess, cell);
    _cellsToProcess.push_back(cell);
    if (wasEmpty) {
        Destabilized.Raise();
    }
    return true;
}

bool GravitySystem::TryAddEmptyCell(Ref<CellComponent> cell) {
    return cell && cell->IsEmpty() && cell->IsStable() && AddToProcessing(cell);
}

bool GravitySystem::TryAddEmptySides(Ref<CellComponent> cell) {
    const Direction gravity = cell->Gravity();
    // Both sides are tried before the results are combined, since `||` on the calls themselves
    // would skip the second side once the first was queued.
    const bool isClockwiseQueued = TryAddEmptyCell(NeighbourAt(cell, Dir::Rotate45CW(gravity)));
    const bool isCounterClockwiseQueued = TryAddEmptyCell(NeighbourAt(cell, Dir::Rotate45CCW(gravity)));
    return isClockwiseQueued || isCounterClockwiseQueued;
}

// Cells pull chips in, chips are not pushed out. So an empty cell is queued itself, while for a
// filled one the empty cells its chip could drop into are queued.
void GravitySystem::CheckCell(Ref<CellComponent> cell) {
    if (cell->IsEmpty()) {
        // Emptied again, it is looked at again within the same pass.
        NoteOf(cell).isProcessed = false;
        AddToProcessing(cell);
        return;
    }
    TryAddEmptyCell(_paths.GetDownNeighbor(cell));
    TryAddEmptySides(cell);
}

void GravitySystem::RunPass() {
    _isUpstreamCachingEnabled = true;
    if (!_cellsToProcess.empty()) {
        // The back is read afresh each time, because processing a cell either removes it or puts
        // another on top of it.
        while (!_cellsToProcess.empty()) {
            ProcessCell(_cellsToProcess.back());
        }
        // The marks go only once the stack is empty, so that settled cells are not queued over and
        // over, and before `Stabilized`, so that its handlers can queue any cell again.
        for (PassNote& note : _notes) {
            note.isProcessed = false;
            note.waitsFor.clear();
        }
        Stabilized.Raise();
    }
    // This runs even if no cell was queued, since a chip can land in a frame without other
    // changes.
    ReleaseLandedChips();
    _isUpstreamCachingEnabled = false;
    // The kept answers hold for one pass only, as chips move on between passes.
    for (PassNote& note : _notes) {
        note.hasUpstream.reset();
        note.hasUpstreamWithSides.reset();
    }
}

// Settles one cell or leaves it on the stack beneath the cell it waits for. With chips in A and B
// above an empty C, C takes B's chip; B, now empty, is queued by `ChipChanged` and can take A's
// chip once it is stable. A chip that cannot fall makes its cell settled at once.
void GravitySystem::ProcessCell(Ref<CellComponent> cell) {
    const Ref<ChipComponent> chip = cell->Chip();
    if (!chip || chip->CanFall()) {
        // The cell below is settled first, and this one looked at again afterwards.
        if (TryWaitFor(cell, _paths.GetDownNeighbor(cell))) {
            return;
        }
        // An empty cell that is not stable gets no chip now and leaves the stack;
        // `StabilizedConcrete` brings it back through `CheckCell`.
        if (!chip && cell->IsStable()) {
            _candidateCells.clear();
            // The default filter checks barriers and accepts no moving, empty or busy cell, so a
            // picked candidate has a chip to give.
            _paths.FillStraightCandidates(cell, {}, _candidateCells);
            if (ProcessSideCandidates(cell, _candidateCells)) {
                return;
            }
            if (!_candidateCells.empty()) {
                const int picked = _random->Next(static_cast<int>(_candidateCells.size()));
                const Ref<ChipComponent> falling = _candidateCells.at(static_cast<std::size_t>(picked))->Chip();
                FallChip(falling, cell);
            }
        }
    }
    PassNote& note = NoteOf(cell);
    // Set even if nothing fell, so an empty cell without a source leaves the stack instead of
    // keeping the loop running.
    note.isProcessed = true;
    note.waitsFor.clear();
    // Falling re-enters through the board's events, so the cell need no longer be on top.
    std::erase(_cellsToProcess, cell);
}

bool GravitySystem::TryWaitFor(Ref<CellComponent> cell, Ref<CellComponent> other) {
    // Empty or not: the cells below are settled before the ones above them.
    if (!other) {
        return false;
    }
    // Along a loop of gravity or teleports, waiting on a cell that waits on this one would never end.
    if (IsWaitingFor(other, cell) || !AddToProcessing(other)) {
        return false;
    }
    // `IsWaitingFor` follows these entries. If A waits for B and B's cell below is A, B finds
    // itself awaited and goes on without waiting.
    NoteOf(cell).waitsFor.push_back(other);
    return true;
}

// Searches the waits through any number of steps: if A waits for B and B for C, A waits for C.
// `seen` keeps the search finite where entries repeat or form a loop.
bool GravitySystem::IsWaitingFor(Ref<CellComponent> cell, Ref<CellComponent> other) {
    Cells pending{cell};
    Cells seen{cell};
    while (!pending.empty()) {
        const Ref<CellComponent> next = pending.back();
        pending.pop_back();
        for (const Ref<CellComponent>& awaited : NoteOf(next).waitsFor) {
            if (awaited == other) {
                return true;
            }
            if (awaited && std::ranges::find(seen, awaited) == seen.end()) {
                seen.push_back(awaited);
                pending.push_back(awaited);
            }
        }
    }
    return false;
}

// Returns true only if the cell must wait; the list is then unfinished, and `ProcessCell` clears
// it on the next try. Sides are not considered while a straight source exists or a chip is still
// to come from straight above.
bool GravitySystem::ProcessSideCandidates(Ref<CellComponent> cell, Cells& candidates) {
    if (!candidates.empty() || HasUpstream(cell, false)) {
        return false;
    }
    _paths.FillSideCandidates(cell, {}, candidates);
    for (auto candidate = candidates.begin(); candidate != candidates.end();) {
        // A side candidate whose chips below still move may yet fall straight; and one that is steady gives way to
        // whatever can still come from above by side falls.
        if (HasActivityInDownstream(*candidate) || (IsSteady(*candidate) && HasUpstream(cell, true))) {
            candidate = candidates.erase(candidate);
            continue;
        }
        // The candidate's chip prefers to fall straight, so the cell below it has to be settled
        // before the chip may be taken sideways.
        if (TryWaitFor(cell, _paths.GetDownNeighbor(*candidate))) {
            return true;
        }
        ++candidate;
    }
    return false;
}

// Tells whether a chip can still arrive from above. The answers with and without sides differ, so
// each has its own memo.
bool GravitySystem::HasUpstream(Ref<CellComponent> cell, bool checkSides) {
    const bool withSides = checkSides && _enableSideFalling;
    std::optional<bool>* memo = nullptr;
    if (_isUpstreamCachingEnabled) {
        PassNote& note = NoteOf(cell);
        memo = withSides ? &note.hasUpstreamWithSides : &note.hasUpstream;
        if (memo->has_value()) {
            return **memo;
        }
    }
    bool hasUpstream = false;
    Ref<CellComponent> from = cell;
    if (withSides) {
        // With sides, the walk starts from the cell straight above, not from `cell`. The side
        // neighbours of `cell` itself thus do not count; they are the candidates this answer is
        // weighed against. No cell above means no.
        const Cells above = EnumerateUpstream(cell, false, 1, true, false);
        from = above.empty() ? nullptr : above.front();
        hasUpstream = from && !from->IsEmpty();
    }
    if (from && !hasUpstream) {
        hasUpstream = FindChipUpstream(from, withSides);
    }
    // The walks above may have reached a pass that re-entered; the note is looked up again.
    if (_isUpstreamCachingEnabled) {
        (withSides ? NoteOf(cell).hasUpstreamWithSides : NoteOf(cell).hasUpstream) = hasUpstream;
    }
    return hasUpstream;
}

bool GravitySystem::FindChipUpstream(Ref<CellComponent> cell, bool checkSides) const {
    bool isFound = false;
    _paths.WalkUpstream(cell, checkSides, true, false, [&isFound](Ref<CellComponent> upstream) {
        // A consumed chip still counts: its cell is not free yet.
        isFound = !upstream->IsEmpty();
        return !isFound;
    });
    return isFound;
}

// Looks straight down for the first cell that is empty, holds a moving chip, or is unstable with a
// consumed one.
bool GravitySystem::HasActivityInDownstream(Ref<CellComponent> cell) {
    Ref<CellComponent> active;
    _paths.WalkDownstream(cell, false, false, true, [&active](Ref<CellComponent> downstream) {
        const Ref<ChipComponent> chip = downstream->Chip();
        const bool isActive = !chip || (!downstream->IsStable() && chip->IsConsumed()) || chip->IsInMovingState();
        if (isActive) {
            active = downstream;
        }
        return !isActive;
    });
    if (!active) {
        return false;
    }
    // Noted so that `OnCellChipMovingFinished` can try the refused side fall again; it ignores
    // cells that are not in this list.
    if (std::ranges::find(_downstreamBlockingCells, active) == _downstreamBlockingCells.end()) {
        _downstreamBlockingCells.push_back(active);
    }
    return true;
}

// One steady side is enough. On each side two rows are followed outwards: the one beside the cell,
// and the one a step against gravity, entered at 90 + 45 = 135 degrees from it.
bool GravitySystem::IsSteady(Ref<CellComponent> cell) {
    const Direction gravity = cell->Gravity();
    if (gravity == Direction::None) {
        return true;
    }
    const Direction clockwise = Dir::Rotate90CW(gravity);
    const Direction counterClockwise = Dir::Rotate90CCW(gravity);
    return (IsSteadyAlong(cell, clockwise, clockwise) && IsSteadyAlong(cell, Dir::Rotate45CW(clockwise), clockwise)) ||
           (IsSteadyAlong(cell, counterClockwise, counterClockwise) &&
            IsSteadyAlong(cell, Dir::Rotate45CCW(counterClockwise), counterClockwise));
}

// The first telling cell decides: a resting chip means steady, an empty cell with no chip to come
// means not. Moving chips and empty cells still to be filled are passed over, and reaching the end
// counts as steady.
bool GravitySystem::IsSteadyAlong(Ref<CellComponent> cell, Direction firstStep, Direction direction) {
    Ref<CellComponent> next = NeighbourAt(cell, firstStep);
    // The walk ends at a border or a hole, and so is bounded by the board.
    for (; next; next = NeighbourAt(next, direction)) {
        const Ref<ChipComponent> chip = next->Chip();
        if (chip && !chip->IsMoving()) {
            return true;
        }
        if (!chip && !HasUpstream(next, false)) {
            return false;
        }
    }
    return true;
}

// The record must be there before `StartMoving`, because `OnChipMovingStarted` throws without one.
void GravitySystem::FallChip(Ref<ChipComponent> chip, Ref<CellComponent> cell) {
    const Ref<CellComponent> from = chip->Cell();
    if (FallingChip* const record = FindRecord(chip)) {
        record->cellFrom = from;
    } else {
        _fallingChips.push_back({.cellFrom = from, .chip = chip, .movingEndHandle = nullptr});
    }
    const ChipMovementType type =
        from && _paths.HasTeleportBetween(from, cell) ? ChipMovementType::Teleportation : ChipMovementType::Falling;
    // A chip already on its way keeps its movement and only changes cell, which makes a fall over
    // several cells one movement.
    if (!chip->IsMoving()) {
        chip->MovingStarted += {this, &GravitySystem::OnChipMovingStarted};
        chip->StartMoving(type);
    }
    cell->ChangeChip(chip, type);
}

// The pointer is good only until the list changes, so look the record up again after anything that
// can re-enter.
GravitySystem::FallingChip* GravitySystem::FindRecord(Ref<ChipComponent> chip) {
    const auto found = std::ranges::find(_fallingChips, chip, &FallingChip::chip);
    return found == _fallingChips.end() ? nullptr : &*found;
}

void GravitySystem::ReleaseLandedChips() {
    // Letting go of a chip may end its move, destroy it, or make a generator drop a new one: all of which can change
    // the list, so it is walked by index, and each record leaves the list before its handle is let go.
    for (std::size_t index = 0; index < _fallingChips.size();) {
        const Ref<ChipComponent> chip = _fallingChips[index].chip;
        if (chip && chip->IsInMovingState()) {
            // Only a chip still moving advances the index. Erasing record 1 of three brings the
            // former record 2 to index 1, which is looked at next.
            ++index;
            continue;
        }
        const InvocationHandle handle = std::move(_fallingChips[index].movingEndHandle);
        _fallingChips.erase(_fallingChips.begin() + static_cast<std::ptrdiff_t>(index));
        if (handle) {
            handle->Unlock();
        }
    }
}

// A new chip counts as falling into the cell it appears in, and so gets a record and a movement
// like the rest.
void GravitySystem::OnChipGenerated(Ref<CellComponent> cell) {
    if (const Ref<ChipComponent> chip = cell->Chip()) {
        FallChip(chip, cell);
    }
}

void GravitySystem::OnChipMovingStarted(Ref<ChipComponent> chip, const InvocationHandle& movingEndHandle) {
    // Each subscription serves one start; `FallChip` subscribes again before the next.
    chip->MovingStarted -= {this, &GravitySystem::OnChipMovingStarted};
    FallingChip* const record = FindRecord(chip);
    if (!record) {
        throw InvalidOperationError("Started moving of chip that has already finished falling");
    }
    // The handle is taken out of the record before it is unlocked, so a nested call cannot unlock
    // it twice.
    if (const InvocationHandle previous = std::exchange(record->movingEndHandle, nullptr)) {
        previous->Unlock();
    }
    // The record is looked up again: letting go of the previous hold may have changed the list.
    if (FallingChip* const current = FindRecord(chip)) {
        // This lock keeps the movement from ending between cells; `ReleaseLandedChips` undoes it.
        current->movingEndHandle = movingEndHandle->Lock();
    }
}

// If the cell below is free, the chip goes on straight and the sides are left alone. Otherwise the
// stopped chip and those above it may spill sideways, and the search ends at the first that has an
// empty side cell to queue.
void GravitySystem::OnChipStopped(Ref<CellComponent> cell, ChipMovementType /*type*/) {
    if (const Ref<CellComponent> below = _paths.GetDownNeighbor(cell); below && below->IsEmpty() && below->IsStable()) {
        AddToProcessing(below);
        return;
    }
    for (const Ref<CellComponent>& upstream : EnumerateUpstream(cell, false, std::nullopt, true, true)) {
        if (TryAddEmptySides(upstream)) {
            break;
        }
    }
}

// Acts only for cells that have blocked a side fall. The resting chips upstream are checked again,
// which queues the empty cells around them.
void GravitySystem::OnCellChipMovingFinished(Ref<CellComponent> cell) {
    const auto blocking = std::ranges::find(_downstreamBlockingCells, cell);
    if (blocking == _downstreamBlockingCells.end()) {
        return;
    }
    for (const Ref<CellComponent>& upstream : EnumerateUpstream(cell, false, std::nullopt, true, false)) {
        if (upstream->IsStable() && !upstream->IsEmpty()) {
            CheckCell(upstream);
        }
    }
    // Erased by value, since the checks above raise events and `blocking` may no longer be valid.
    std::erase(_downstreamBlockingCells, cell);
}

}
