/*
 * Runs one board cell: its links to neighbours, the replacing of its chip, the impacts waiting for
 * it and the processes that keep it unstable. Building goes in steps: Sync reads the position,
 * OnBuildingLevelSynchronized puts the cell into the grid, and OnLevelBuilt looks up the
 * neighbours. Chip changes arrive from the container and are raised again as the cell's own
 * events. A replacement usually goes through an impact on the old chip, whose answer completes or
 * aborts it. Impacts and locks both use BeginProcess and EndProcess, which tell the stabilization
 * side when the cell becomes busy or free.
 */
#include "Match3/Cell/CellComponent.h"

#include "Core/Invocation/ActionDisposable.h"
#include "Core/Synchronization/State.h"
#include "Core/Synchronization/SynchronizationExtensions.h"
#include "Core/Synchronization/Synchronizers.h"
#include "Match3/Cell/CellPresenter.h"
#include "Match3/Cell/CellTouchController.h"
#include "Match3/Cell/ICellImpactReceiver.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Impacting/Impact.h"
#include "Match3/Impacting/ImpactSystem.h"
#include "Match3/Impacting/ImpactType.h"
#include "Match3/MoveWeight/CellMoveWeightCriterion.h"
#include "Match3/MoveWeight/IWeightCriterion.h"
#include "Match3/StartSequence/LevelStartNotifier.h"

namespace Kestrane::Match3::Runtime::inline Cell {

KESTRANE_TYPE(CellComponent);

void CellComponent::Describe(Type<CellComponent>& type) {
    type.Is<BaseBehaviour, ILevelComponentSynchronizable, IFieldDestabilizer, IInjectable, IInitable, IDisposable>()
        .Field("_container", &CellComponent::_container)
        .Field("_touchController", &CellComponent::_touchController)
        .Field("_presenter", &CellComponent::_presenter)
        .Field("_cellMoveWeightCriteria", &CellComponent::_cellMoveWeightCriteria)
        .Field("_impactBeginCellProcessType", &CellComponent::_impactBeginCellProcessType);
}

void CellComponent::InjectDependencies(DependencyContainer& container) {
    _gridSystem = container.Resolve<GridSystem>();
    _stabilizationSystem = container.Resolve<FieldStabilizationSystem>();
    _impactSystem = container.Resolve<ImpactSystem>();
    _levelStartNotifier = container.Resolve<LevelStartNotifier>();
    _commonRandom = container.Resolve<ICustomRandom>("Random");
}

void CellComponent::Init() {
    _container->ChipChanged += {this, &CellComponent::OnSlotChanged};
    _container->ChipChangedSilently += {this, &CellComponent::OnSlotChangedSilently};
    _levelStartNotifier->LevelStarted += {this, &CellComponent::OnLevelStarted};
    _stabilizationSystem->AddDestabilizer(this);
    _weightCriterion.assign(_cellMoveWeightCriteria.begin(), _cellMoveWeightCriteria.end());
}

void CellComponent::Dispose() {
    _container->ChipChanged -= {this, &CellComponent::OnSlotChanged};
    _container->ChipChangedSilently -= {this, &CellComponent::OnSlotChangedSilently};
    // The injected systems may be empty by now, so they are tested. OnLevelStarted may already
    // have removed its own handler.
    if (_levelStartNotifier) {
        _levelStartNotifier->LevelStarted -= {this, &CellComponent::OnLevelStarted};
    }
    if (_stabilizationSystem) {
        _stabilizationSystem->RemoveDestabilizer(this);
    }
    _scheduledImpacts.clear();
    Impacted.Clear();
    ChipChanged.Clear();
    ChipChangedSilently.Clear();
    ChipMovingFinished.Clear();
    ChipReplacementFinished.Clear();
}

// The strings are the keys under which the layout stores these values, so renaming one would lose
// the value in existing layouts. The three flags count as true where the state doesn't give them.
void CellComponent::Sync(State& state) {
    state.SyncObject("gridPosition", _gridPosition, Vector2IntSynchronizer());
    SynchronizationExtensions::SyncEnum(state, "gravityDir", _gravity, DefaultGravity);
    state.SyncBool("hasGenChip", _isChipGenerationEnabled, true);
    state.SyncBool("isMoveGenEnabled", _isMoveGenerationEnabled, true);
    state.SyncBool("allowBoosterChipGen", _allowBoosterChipGeneration, true);
}

void CellComponent::OnBuildingLevelSynchronized() {
    // Must follow Sync, which sets the position, and come before OnLevelBuilt, where the other
    // cells look this one up.
    _gridSystem->InsertCell(_gridPosition, this);
}

void CellComponent::OnLevelBuilt() {
    _hasPredefinedChip = !IsEmpty();
    // Index 0 is left out, and each other index is the number of a Direction. At the edge of the
    // board there is no cell to find, so users of _links have to expect null.
    for (std::size_t number = 1; number < _links.size(); ++number) {
        _links[number] =
            _gridSystem->GetCell(_gridPosition + DirectionExtensions::GetOffset(static_cast<Direction>(number)));
    }
    // This list starts at the right, while GetAllCellsAround starts at the top; both go clockwise,
    // so code that depends on order can't swap one for the other.
    _cellsNearby = LinksClockwiseFrom(Direction::Right);
    // Exactly one draw for each cell, in the layout's order: the level's seed relies on it.
    if (_commonRandom) {
        _random = _commonRandom->GetInstanceBySeed(_commonRandom->Next());
    }
}

bool CellComponent::IsInCurrentActiveRect() const {
    return _gridSystem->IsInCurrentZoneBounds(_gridPosition);
}

void CellComponent::OnLevelStarted() {
    // The handler serves once and then removes itself.
    _levelStartNotifier->LevelStarted -= {this, &CellComponent::OnLevelStarted};
    // A layout that sets hasGenChip to false therefore holds generation back only until the level
    // starts.
    _isChipGenerationEnabled = true;
}

void CellComponent::OnSlotChanged(Ref<ChipComponent> oldChip, Ref<ChipComponent> /*newChip*/) {
    // Any announced change ends the predefined state, even if the cell is filled again.
    // OnSlotChangedSilently leaves the flag as it is.
    _hasPredefinedChip = false;
    ChipChanged.Raise(this, oldChip);
}

void CellComponent::OnSlotChangedSilently(Ref<ChipComponent> oldChip, Ref<ChipComponent> /*newChip*/) {
    ChipChangedSilently.Raise(this, oldChip);
}

void CellComponent::ReplaceChip(Ref<ChipComponent> newChip, const std::shared_ptr<ImpactType>& type) {
    // With a chip in place, the impact below makes it raise Impacted, and that handler puts the
    // new chip in. An empty cell has been filled by the time AnnounceReplacement returns false, so
    // there is nothing to hit.
    if (AnnounceReplacement(newChip, type)) {
        Chip()->ScheduleConsumption(type)->Perform();
    }
}

void CellComponent::ForceReplaceChip(Ref<ChipComponent> newChip, const std::shared_ptr<ImpactType>& type) {
    if (const Ref<ChipComponent> oldChip = Chip(); oldChip && !oldChip->CanBeImpacted(type)) {
        // The chip is made open to this type for the replacement only. The type is remembered so
        // that LeaveReplacement can take it away again; a chip that accepted it from the start
        // keeps it.
        oldChip->AddImpactType(type);
        _impactToRemoveOnReplaceFinished = type;
    }
    ReplaceChip(newChip, type);
}

// The first half of a replacement in two steps: the impact is scheduled now, and FinishReplaceChip
// performs or cancels it later. An empty cell schedules the impact on itself, an occupied one on
// its chip.
std::shared_ptr<Impact> CellComponent::StartReplaceChip(Ref<ChipComponent> newChip,
                                                        const std::shared_ptr<ImpactType>& type) {
    _replacingByChip = newChip;
    return IsEmpty() ? _impactSystem->ScheduleImpact(Ref(this), type) : Chip()->ScheduleConsumption(type);
}

void CellComponent::FinishReplaceChip(Ref<ChipComponent> newChip, std::shared_ptr<Impact> impact) {
    if (AnnounceReplacement(newChip, Required(impact).GetImpactType())) {
        impact->Perform();
    } else {
        // There was nothing to hit, and an impact left waiting would wait for good.
        impact->Cancel();
    }
}

// Returns true if an old chip is there and the caller still has to hit it. In an empty cell the
// replacement is completed here and the result is false.
bool CellComponent::AnnounceReplacement(Ref<ChipComponent> newChip, const std::shared_ptr<ImpactType>& type) {
    newChip->HandleChipReplacing(type);
    _replacingByChip = newChip;
    if (IsEmpty()) {
        CompleteReplacement();
        return false;
    }
    // Exactly one outcome is expected, success or rejection, and LeaveReplacement removes both
    // handlers in either case.
    Chip()->Impacted += {this, &CellComponent::OnReplacedChipImpacted};
    Chip()->ImpactRejected += {this, &CellComponent::OnReplacedChipRejected};
    return true;
}

void CellComponent::OnReplacedChipImpacted(Ref<ChipComponent> /*chip*/, const std::shared_ptr<ImpactType>& /*type*/) {
    CompleteReplacement();
}

void CellComponent::OnReplacedChipRejected(Ref<ChipComponent> chip, const std::shared_ptr<ImpactType>& type) {
    // Clearing up comes before the throw; otherwise the handlers and a forced impact type would
    // stay on the chip.
    LeaveReplacement(chip);
    throw InvalidOperationError("Replacing chip " + chip->Name() + " can't be impacted by '" + type->Name() + "'");
}

void CellComponent::CompleteReplacement() {
    // Both chips are read first, because LeaveReplacement clears _replacingByChip and SetChip
    // changes what Chip returns. For a cell that was empty, the event below carries a null old
    // chip.
    const Ref<ChipComponent> newChip = _replacingByChip;
    const Ref<ChipComponent> oldChip = Chip();
    LeaveReplacement(oldChip);
    SetChip(newChip);
    ChipReplacementFinished.Raise(this, newChip, oldChip);
}

void CellComponent::LeaveReplacement(Ref<ChipComponent> oldChip) {
    _replacingByChip = nullptr;
    // Emptied even when there is no old chip, so a forced type can't leak into the next
    // replacement.
    const auto forcedType = std::exchange(_impactToRemoveOnReplaceFinished, nullptr);
    if (!oldChip) {
        return;
    }
    oldChip->Impacted -= {this, &CellComponent::OnReplacedChipImpacted};
    oldChip->ImpactRejected -= {this, &CellComponent::OnReplacedChipRejected};
    if (forcedType) {
        oldChip->RemoveImpactType(forcedType);
    }
}

std::shared_ptr<Impact> CellComponent::ScheduleSingleImpact(const std::shared_ptr<ImpactType>& type, int id) {
    auto impact = std::make_shared<Impact>(this, type, id);
    // The impact stays in this list until PerformImpact or CancelImpact takes it out.
    _scheduledImpacts.push_back(impact);
    _impactScheduled.Raise(this, impact);
    return impact;
}

void CellComponent::BeginImpact(const std::shared_ptr<Impact>& /*impact*/) {
    // Opens the process that PerformImpact closes, or CancelImpact if the impact had begun.
    // Performing without this call would end a process that isn't there and log an error.
    BeginProcess(_impactBeginCellProcessType);
}

void CellComponent::PerformImpact(std::shared_ptr<Impact> impact) {
    std::erase(_scheduledImpacts, impact);
    const std::shared_ptr<ImpactType> type = Required(impact).GetImpactType();
    try {
        // The loop runs over a copy, since a receiver may add or remove receivers while it handles
        // the impact. Empty ones are passed over.
        for (const Ref<ICellImpactReceiver>& receiver : std::vector(_impactReceivers)) {
            if (receiver && receiver->CanReceive(type)) {
                receiver->Receive(type);
            }
        }
        Impacted.Raise(this, Chip(), type, impact->Id());
    } catch (...) {
        // The process ends on an exception too, or the cell would stay unstable.
        EndProcess(_impactBeginCellProcessType);
        throw;
    }
    EndProcess(_impactBeginCellProcessType);
}

void CellComponent::CancelImpact(std::shared_ptr<Impact> impact, bool hasImpactBegan) {
    std::erase(_scheduledImpacts, impact);
    _impactCancelled.Raise(this, impact);
    // An impact that never began has opened no process, so there is none to close.
    if (hasImpactBegan) {
        EndProcess(_impactBeginCellProcessType);
    }
}

void CellComponent::AddImpactReceiver(Ref<ICellImpactReceiver> receiver) {
    // Empty receivers have to go first, because the search below asks each one for its priority.
    std::erase_if(_impactReceivers, [](const Ref<ICellImpactReceiver>& present) { return !present; });
    if (std::ranges::find(_impactReceivers, receiver) == _impactReceivers.end()) {
        const auto priorityOf = [](const Ref<ICellImpactReceiver>& present) { return present->Priority(); };
        // Keeps the list in ascending priority, with equal ones in the order they were added. A
        // receiver of priority 2 joining 1, 2, 2, 5 goes in at index 3, before the 5.
        _impactReceivers.insert(std::ranges::upper_bound(_impactReceivers, receiver->Priority(), {}, priorityOf),
                                receiver);
    }
}

void CellComponent::RemoveImpactReceiver(Ref<ICellImpactReceiver> receiver) {
    std::erase(_impactReceivers, receiver);
}

void CellComponent::AddImpactScheduledHandler(const ImpactHandler& handler) {
    _impactScheduled += handler;
    // A handler that comes late is also told of the impacts already waiting. The copy allows it to
    // perform or cancel them meanwhile, which changes the list.
    for (const auto& impact : std::vector(_scheduledImpacts)) {
        handler(this, impact);
    }
}

void CellComponent::RemoveImpactCancelledHandler(const ImpactHandler& handler) {
    _impactCancelled -= handler;
    // A handler that leaves is called once for each impact still waiting, although these stay
    // scheduled. Together with AddImpactScheduledHandler, this lets a subscriber that counts
    // impacts get back to zero.
    for (const auto& impact : std::vector(_scheduledImpacts)) {
        handler(this, impact);
    }
}

std::string CellComponent::GetDebugStateDescription() const {
    std::string text;
    if (!_scheduledImpacts.empty()) {
        text += fmt::format("\n\t({} scheduled impacts):\n", _scheduledImpacts.size());
    }
    for (std::size_t i = 0; i < _scheduledImpacts.size(); ++i) {
        if (!_scheduledImpacts[i]) {
            text += fmt::format("\n\tImpact_{} is NULL\n", i + 1);
            continue;
        }
        const std::string trace = _scheduledImpacts[i]->StackTraceStringOnConstruct();
        if (trace.empty()) {
            continue;
        }
        text += fmt::format("\n\tImpact_{} creation stack trace:\n\t\t", i + 1);
        for (const char letter : trace) {
            text += letter;
            // Each new line of the trace is indented to stay under its heading.
            text += letter == '\n' ? "\t\t" : "";
        }
        text += '\n';
    }
    if (!_activeProcesses.empty()) {
        text += fmt::format("\n\t({} active processes):\n", _activeProcesses.size());
    }
    for (const auto& process : _activeProcesses) {
        text += fmt::format("\n\t{}\n", process ? process->Name() : "");
    }
    return text;
}

bool CellComponent::IsProcessOngoing(const std::shared_ptr<CellProcessType>& process) const {
    return std::ranges::find(_activeProcesses, process) != _activeProcesses.end();
}

void CellComponent::BeginProcess(const std::shared_ptr<CellProcessType>& process) {
    AddProcess(process);
    // Raised only when the first process begins; further ones overlap without another event.
    if (ProcessesCount() == 1) {
        Destabilized.Raise();
    }
}

void CellComponent::EndProcess(const std::shared_ptr<CellProcessType>& process) {
    // Ending a process that isn't active is logged and raises nothing, so a surplus call can't
    // announce stability.
    if (!RemoveProcess(process)) {
        Log::Error(
            fmt::format("Trying to end process {} that has not been started. At position: ({}, {}) Process type is {}",
                        ToString(), _gridPosition.x, _gridPosition.y, process ? process->ToString() : ""),
            this);
    } else if (IsStable()) {
        Stabilized.Raise();
        StabilizedConcrete.Raise(this);
    }
}

// The process begins at once and ends when the returned token runs its action, so the holder has
// to dispose of the token to free the cell. The token refers to this cell and shares ownership of
// the process type.
std::shared_ptr<ActionDisposable> CellComponent::Lock(const std::shared_ptr<CellProcessType>& process) {
    BeginProcess(process);
    return ActionDisposable::Create({this, [this, process](ActionDisposable& /*token*/) { EndProcess(process); }});
}

bool CellComponent::RemoveProcess(const std::shared_ptr<CellProcessType>& process) {
    const auto found = std::ranges::find(_activeProcesses, process);
    if (found == _activeProcesses.end()) {
        return false;
    }
    // Erases one entry and not every equal one, so a type that is listed twice stays ongoing until
    // it has been removed twice.
    _activeProcesses.erase(found);
    return true;
}

void CellComponent::AddMovementStopHandler(MovementHandlerType key, const MovementHandler& handler) {
    _movementStopHandlers.Add(key, handler);
}

void CellComponent::RemoveMovementStopHandler(MovementHandlerType key, const MovementHandler& handler) {
    _movementStopHandlers.Remove(key, handler);
}

void CellComponent::AddMovementFinishHandler(MovementHandlerType key, const MovementHandler& handler) {
    _movementFinishHandlers.Add(key, handler);
}

void CellComponent::RemoveMovementFinishHandler(MovementHandlerType key, const MovementHandler& handler) {
    _movementFinishHandlers.Remove(key, handler);
}

void CellComponent::OnChipMovingStopped(ChipMovementType type) {
    _movementStopHandlers.InvokeAll(this, type);
}

void CellComponent::OnChipMovingFinished(ChipMovementType type) {
    // The keyed handlers run before the general event, so subscribers of ChipMovingFinished see
    // what those handlers have done. A mere stop, in OnChipMovingStopped, raises no such event.
    _movementFinishHandlers.InvokeAll(this, type);
    ChipMovingFinished.Raise(this);
}

// Returns null where the board has no neighbour. The links are filled in OnLevelBuilt, so the
// result means nothing before that.
Ref<CellComponent> CellComponent::GetCellNearby(Direction direction) const {
    const auto number = static_cast<std::size_t>(direction);
    // The cast makes a negative direction a huge number, so this one test catches values on both
    // sides of the range. None passes it and is only logged.
    if (number >= _links.size()) {
        throw ArgumentOutOfRangeError("direction");
    }
    if (direction == Direction::None) {
        Log::Error("Passed None direction to GetNearCell(.)", this);
    }
    return _links[number];
}

std::vector<Ref<CellComponent>> CellComponent::GetAllCellsAround() const {
    return LinksClockwiseFrom(Direction::Up);
}

std::vector<Ref<CellComponent>> CellComponent::GetAllVerticalAndHorizontalCells() const {
    return Follow({Direction::Up, Direction::Down, Direction::Right, Direction::Left});
}

// Looks at the four straight neighbours and asks the grid each time instead of using _links, so it
// doesn't depend on OnLevelBuilt.
std::vector<Ref<CellComponent>> CellComponent::IterateCellsAround() const {
    std::vector<Ref<CellComponent>> cells;
    for (const Direction direction : DirectionExtensions::GetRotate90CWEnumerable(Direction::Up)) {
        if (const auto cell = _gridSystem->GetCell(_gridPosition + DirectionExtensions::GetOffset(direction), true)) {
            cells.push_back(cell);
        }
    }
    return cells;
}

std::vector<Ref<CellComponent>> CellComponent::Follow(std::initializer_list<Direction> directions) const {
    std::vector<Ref<CellComponent>> cells;
    for (const Direction direction : directions) {
        // Walks from neighbour to neighbour until a link is null, so cells beyond a gap aren't
        // reached. From the centre of a full 5 by 5 board, the four straight directions give 2
        // cells each, 8 in all, the nearest first in each direction.
        for (Ref<CellComponent> cell = GetCellNearby(direction); cell; cell = cell->GetCellNearby(direction)) {
            cells.push_back(cell);
        }
    }
    return cells;
}

std::vector<Ref<CellComponent>> CellComponent::LinksClockwiseFrom(Direction first) const {
    std::vector<Ref<CellComponent>> cells;
    Direction direction = first;
    // The test comes last because the walk starts and ends at the same direction; tested first, it
    // would stop at once. Eight turns of 45 degrees close the circle, and missing neighbours are
    // left out, so a corner cell of a full board gives 3 cells.
    do {
        if (const Ref<CellComponent> cell = GetCellNearby(direction)) {
            cells.push_back(cell);
        }
        direction = DirectionExtensions::Rotate45CW(direction);
    } while (direction != first);
    return cells;
}

}
