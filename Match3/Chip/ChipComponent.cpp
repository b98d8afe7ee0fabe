/*
 * Runs a chip's life on the board: where it sits, how it moves, how an impact uses it up and what
 * view it shows. Its place is derived from the transform hierarchy, so slots only re-parent it and
 * `UpdatePlace` works out the cell, slot and outer chip. An accepted impact passes through the
 * controllers in descending priority, and the chip is destroyed once the impact's handle is let
 * go. Movements are counted, since several may overlap, and their ends are deferred through
 * handles too. Injection, `Init` and enabling have to come in that order, as each uses what the
 * one before has set.
 */
#include "Match3/Chip/ChipComponent.h"

#include "Core/Invocation/DeferredInvocation.h"
#include "Core/Notifiers/DisposeNotifier.h"
#include "Core/Synchronization/State.h"
#include "Core/Synchronization/Synchronizers.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Cell/CellProcessType.h"
#include "Match3/Chip/ChipContainerComponent.h"
#include "Match3/ChipGeneration/GenerationSource.h"
#include "Match3/ChipViews/ChipPresenter.h"
#include "Match3/ChipViews/ViewParentController.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Impacting/Impact.h"
#include "Match3/Impacting/ImpactPriority.h"
#include "Match3/Impacting/ImpactSystem.h"
#include "Match3/Impacting/ImpactType.h"
#include "Match3/Levels/LevelResourcesPreloader.h"
#include "Match3/MoveWeight/DefaultChipMoveWeightCriterion.h"
#include "Match3/Requirements/RequirementHelpers/RequirementHelper.h"

namespace Kestrane::Match3::Runtime::inline Chip {

namespace {

// Reports an empty reference under the caller's own parameter name.
int PriorityValueOf(const Ref<IImpactController>& controller, const char* parameterName) {
    if (controller.IsEmpty()) {
        throw ArgumentNullError(parameterName);
    }
    return Required(controller->GetPriority()).Value();
}

}

KESTRANE_TYPE(ChipComponent);

bool ChipComponent::ImpactControllerComparer::operator()(const Ref<IImpactController>& left,
                                                         const Ref<IImpactController>& right) const {
    // Read in its own statement, so that an empty `left` is reported before `right` is looked at;
    // operands of one comparison have no fixed order.
    const int leftValue = PriorityValueOf(left, "left");
    return leftValue > PriorityValueOf(right, "right");
}

void ChipComponent::Describe(Type<ChipComponent>& type) {
    type.Is<BaseBehaviour, ILevelComponentSynchronizable, IInjectable, IInitable, IDisposable, IFieldDestabilizer,
            ICellImpactReceiver>()
        .Field("_settings", &ChipComponent::_settings)
        .Field("_impactingCellProcessType", &ChipComponent::_impactingCellProcessType)
        .Field("_viewReference", &ChipComponent::_viewReference)
        .Field("_multiplier", &ChipComponent::_multiplier);
}

void ChipComponent::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
    _impactSystem = container.Resolve<ImpactSystem>();
    _gridSystem = container.Resolve<GridSystem>();
    _fieldStabilizationSystem = container.Resolve<FieldStabilizationSystem>();
    _preloader = container.Resolve<LevelResourcesPreloader>();
}

void ChipComponent::Init() {
    // Needs the preloader that injection supplied, and comes well before `CreatePresenter`, which
    // throws if the view is not loaded.
    PreloadPresenter();
    // `OnEnable` uses the status controller without a check, so it has to be found here first.
    _statusController = GetComponent<ChipStatusController>();
    _viewParentController = GetComponent<ViewParentController>();
    _disposeNotifier = GetComponent<DisposeNotifier>();
    _defaultChipMoveWeightCriterion = GetComponent<DefaultChipMoveWeightCriterion>();
    _fieldStabilizationSystem->AddDestabilizer(this);
}

void ChipComponent::Awake() {
    // Copied into the chip's own set, so that adding or removing a type later does not touch the
    // settings that other chips share.
    AcceptImpactTypesOfSettings();
    Tags()->PushedTagSetChanged += {this, &ChipComponent::OnPushedTagsChanged};
}

void ChipComponent::OnEnable() {
    _statusController->BlockStatusChanged += {this, &ChipComponent::OnBlockStatusChanged};
    SetupPresenter();
    // Parent changes are ignored while the chip is inactive, so its place is worked out afresh
    // here.
    UpdatePlace();
}

void ChipComponent::OnDisable() {
    _statusController->BlockStatusChanged -= {this, &ChipComponent::OnBlockStatusChanged};
}

void ChipComponent::Dispose() {
    // The field is emptied before the call, so a nested `Dispose` finds nothing left to cancel.
    // Once cancelled, `OnImpactEnded` does not run.
    if (const auto impactEnded = std::exchange(_impactEnded, nullptr)) {
        impactEnded->Dispose();
    }
    // Walks a copy, because a controller may take itself off the list while it is being destroyed.
    for (const HeldController& held : std::vector(_impactControllers)) {
        if (held.controller) {
            held.controller->ForceDestroy();
        }
    }
    _impactControllers.clear();

    for (const auto& movementEnd : std::exchange(_movementEnds, {})) {
        movementEnd->Dispose();
    }
    // The cancelled movement ends will not count these down, so they are reset by hand.
    _chipMovementType.reset();
    _movingCounter = 0;
    _movingStatesCounter = 0;
    // Empty if the chip is disposed before its dependencies were injected.
    if (_fieldStabilizationSystem) {
        _fieldStabilizationSystem->RemoveDestabilizer(this);
    }

    Impacted.Clear();
    Impacting.Clear();
    ImpactScheduled.Clear();
    ImpactCancelled.Clear();
    ImpactRejected.Clear();
    if (const Ref<ChipPresenter> view = _innerPresenter) {
        // Unsubscribes from the view first, so that destroying it does not call back into
        // `OnPresenterDisposing`.
        SetPresenter(nullptr);
        view->DestroyView();
    }

    // Leaving the cell also frees it of an impact that will now never end.
    SetCell(nullptr);
    // Cleared only after `SetCell`, which releases the held cell only while this flag is set.
    _isInImpact = false;
    SetContainerCell(nullptr);
    _parentContainer = nullptr;
    _parentChip = nullptr;
    AcceptImpactTypesOfSettings();
}

void ChipComponent::Sync(State& state) {
    // The position is taken from the cell at the last moment; a chip outside any cell gives a
    // default one. The field then carries it to `OnBuildingLevelSynchronized`.
    _containingCellGridPosition = _cell ? _cell->GridPosition() : Vector2Int();
    state.SyncObject("cellGridPosition", _containingCellGridPosition, Vector2IntSynchronizer());
}

void ChipComponent::OnBuildingLevelSynchronized() {
    const Vector2Int position = _containingCellGridPosition;
    const Ref<CellComponent> cell = _gridSystem->GetCell(position);
    // With this source `PushChip` fills an empty slot even if that slot takes no chips on
    // generation.
    if (!cell || !cell->InsertChip(this, GenerationSource::PredefinedFieldInitialization)) {
        throw ContentError(fmt::format("Chip '{}' has no free cell at ({}, {})", Name(), position.x, position.y));
    }
}

// Finds the component on first use rather than in `Awake`, so that a template can be asked too.
// The settings' tags are added only on that first call.
Ref<ChipTagsComponent> ChipComponent::Tags() const {
    if (_chipTags.IsEmpty()) {
        _chipTags = GetComponent<ChipTagsComponent>();
        _chipTags->AddRange(ChipTagSetFromSettings());
    }
    return _chipTags;
}

Ref<ChipComponent> ChipComponent::FindRootChip() {
    // If A holds B and B holds C, then C asks B, B asks A, and A, having no parent chip, returns
    // itself.
    return _parentChip ? _parentChip->FindRootChip() : this;
}

void ChipComponent::OnTransformParentChanged() {
    if (IsActiveAndEnabled()) {
        UpdatePlace();
    }
}

void ChipComponent::UpdatePlace() {
    // Comes first, because the container cell below is worked out from `_cell`. The search goes up
    // through all ancestors, so a chip nested in another finds the same cell.
    SetCell(GetComponentInParent<CellComponent>());
    // A chip may also change layers without changing cells.
    SetContainerCell(_cell && _cell->Contains(this) ? _cell : nullptr);
    const Ref<Transform> parent = GetTransform()->Parent();
    _parentContainer = parent ? parent->GetComponent<ChipContainerComponent>() : nullptr;
    // Empty when the slot belongs to something other than a chip, which ends the climb of
    // `FindRootChip`.
    _parentChip = _parentContainer ? _parentContainer->GetComponent<ChipComponent>() : nullptr;
    TransformParentChanged.Raise(this);
}

void ChipComponent::SetCell(Ref<CellComponent> cell) {
    if (cell == _cell) {
        return;
    }
    // The field changes before any handler runs, so listeners of `CellChanged` already see the new
    // cell and get the old one as an argument.
    const Ref<CellComponent> previous = std::exchange(_cell, cell);
    if (previous) {
        previous->RemoveImpactReceiver(this);
        previous->RemoveImpactScheduledHandler({this, &ChipComponent::OnCellImpactScheduled});
        previous->RemoveImpactCancelledHandler({this, &ChipComponent::OnCellImpactCancelled});
    }
    if (cell) {
        cell->AddImpactReceiver(this);
        // A consumed chip no longer passes on the impact events of a cell it enters. It still
        // registers as a receiver, but `CanReceive` turns impacts away.
        if (!_isConsumed) {
            cell->AddImpactScheduledHandler({this, &ChipComponent::OnCellImpactScheduled});
            cell->AddImpactCancelledHandler({this, &ChipComponent::OnCellImpactCancelled});
        }
    }
    // During an impact the busy state travels with the chip: going from cell A to cell B ends the
    // process on A and begins it on B.
    if (_isInImpact) {
        HoldCell(cell);
    }
    CellChanged.Raise(this, previous);
}

void ChipComponent::SetContainerCell(Ref<CellComponent> cell) {
    if (cell != _containerCell) {
        // The exchange is done before the event is raised, so `ContainerCell` already gives the
        // new cell to listeners.
        ContainerCellChanged.Raise(cell, std::exchange(_containerCell, cell));
    }
}

void ChipComponent::OnCellImpactScheduled(Ref<CellComponent> /*cell*/, const std::shared_ptr<Impact>& impact) {
    ImpactScheduled.Raise(this, impact);
}

void ChipComponent::OnCellImpactCancelled(Ref<CellComponent> /*cell*/, const std::shared_ptr<Impact>& impact) {
    // The subscription was made before the chip was consumed and lasts while it stays in the cell,
    // so the check is repeated here.
    if (!_isConsumed) {
        ImpactCancelled.Raise(this, impact);
    }
}

void ChipComponent::AddImpactController(Ref<IImpactController> controller) {
    const int priority = PriorityValueOf(controller, "controller");
    const auto place =
        std::ranges::lower_bound(_impactControllers, priority, std::greater(), &HeldController::priority);
    if (place == _impactControllers.end() || place->priority != priority) {
        // The priority is stored beside the reference, so the order holds even after a component
        // has gone. Only a controller that is not a component gets an owning pointer.
        _impactControllers.insert(place,
                                  {controller, priority, controller.As<Component>() ? nullptr : controller.Lock()});
    }
}

void ChipComponent::RemoveImpactController(Ref<IImpactController> controller) {
    // This is the controller's present priority, compared with the values stored when controllers
    // were added. As those are unique, at most one entry goes.
    const int priority = PriorityValueOf(controller, "controller");
    std::erase_if(_impactControllers, [&](const HeldController& held) { return held.priority == priority; });
}

Ref<IImpactController> ChipComponent::GetImpactControllerByType(const TypeInfo& type) const {
    for (const HeldController& held : _impactControllers) {
        if (held.controller && &held.controller.As<Object>()->GetType() == &type) {
            return held.controller;
        }
    }
    return nullptr;
}

// Only adds. When `Dispose` calls it again, types removed in the meantime return and extra ones
// stay.
void ChipComponent::AcceptImpactTypesOfSettings() {
    for (const std::shared_ptr<ImpactType>& type : Required(_settings).ImpactTypes()) {
        AddImpactType(type);
    }
}

void ChipComponent::AddImpactType(const std::shared_ptr<ImpactType>& type) {
    _impactTypes.Add(type);
}

bool ChipComponent::RemoveImpactType(const std::shared_ptr<ImpactType>& type) {
    return _impactTypes.Remove(type);
}

bool ChipComponent::CanBeImpacted(const std::shared_ptr<ImpactType>& type) const {
    return _impactTypes.ContainsIncludingInherited(type, true, false);
}

std::shared_ptr<Impact> ChipComponent::ScheduleConsumption(const std::shared_ptr<ImpactType>& type) {
    // Aimed at the cell, not at the chip; the chip's own part begins when the impact arrives
    // through `Receive`.
    return _impactSystem->ScheduleImpact(_cell, type);
}

void ChipComponent::OnCellImpacting(std::shared_ptr<ImpactType> type) {
    if (_isConsumed) {
        return;
    }
    // A rejected impact leaves the chip unconsumed, so a later one can still take it.
    if (!_statusController->CanBeImpacted(type)) {
        ImpactRejected.Raise(this, type);
        return;
    }
    // This and `_isConsumed` are set before any listener runs. A second impact raised from a
    // listener is then ignored, and a change of cell takes the hold along.
    _isInImpact = true;
    HoldCell(_cell);
    _isConsumed = true;
    const auto impactEnded = DeferredInvocation::Create({this, &ChipComponent::OnImpactEnded}, type);
    // Stored before it starts, so that a `Dispose` from within a listener can still cancel it.
    _impactEnded = impactEnded;
    // The handle is released after the callback. If no listener or controller has kept it, the
    // impact ends, and the chip is destroyed, within this call.
    impactEnded->StartAndRelease([&](const InvocationHandle& handle) {
        Impacting.Raise(this, type);
        RunImpactControllers(0, type, handle);
    });
}

bool ChipComponent::TryExecuteNextImpactControllers(Ref<IImpactController> controller,
                                                    const std::shared_ptr<ImpactType>& type,
                                                    const InvocationHandle& impactEndHandle) {
    const auto found = std::ranges::find(_impactControllers, controller, &HeldController::controller);
    if (found == _impactControllers.end()) {
        return false;
    }
    // Starts one past the caller, so that it does not run itself again. With A, B and C held, a
    // modal B is found at index 1 and the run goes on from index 2, with C.
    RunImpactControllers(found - _impactControllers.begin() + 1, type, impactEndHandle);
    return true;
}

void ChipComponent::RunImpactControllers(std::ptrdiff_t first, const std::shared_ptr<ImpactType>& type,
                                         const InvocationHandle& handle) {
    // A controller may remove itself or others, as by taking the view away.
    for (const HeldController& held : std::vector(_impactControllers.begin() + first, _impactControllers.end())) {
        // The copy is checked against the live list: a controller removed by an earlier one is
        // skipped, and one added during the run is not called.
        const bool isStillHeld = std::ranges::find(_impactControllers, held.controller, &HeldController::controller) !=
                                 _impactControllers.end();
        if (!isStillHeld || !held.controller) {
            continue;
        }
        bool isModal = false;
        held.controller->OnImpact(this, type, handle, isModal);
        if (isModal) {
            // The rest wait until the modal controller calls `TryExecuteNextImpactControllers`; if
            // it never does, they are not run.
            return;
        }
    }
}

void ChipComponent::OnImpactEnded(const std::shared_ptr<ImpactType>& type) {
    // The handle may be let go after the chip itself is gone.
    if (IsDestroyed()) {
        return;
    }
    // The cell stays busy until the chip has left it, whatever the listeners do meanwhile.
    _isInImpact = false;
    // Moved to a local, so that destroying the chip, which takes it out of the cell, cannot end
    // the process early.
    const Ref<CellComponent> heldCell = std::exchange(_heldCell, nullptr);
    // Takes one movement off the count, and does nothing for a chip at rest.
    EndMovingInternal();
    Impacted.Raise(this, type);
    Consumed.Raise(this, type);
    // Comes after both events, so their listeners still find the chip alive.
    DestroyChip(false);
    if (heldCell) {
        heldCell->EndProcess(_impactingCellProcessType);
    }
}

void ChipComponent::HoldCell(Ref<CellComponent> cell) {
    // A kind of chip without an impacting process leaves its cell at rest while it is hit.
    const Ref<CellComponent> previous = std::exchange(_heldCell, _impactingCellProcessType ? cell : nullptr);
    // The old cell is released before the new one is taken. An empty `cell` therefore just lets
    // go.
    if (previous) {
        previous->EndProcess(_impactingCellProcessType);
    }
    if (_heldCell) {
        _heldCell->BeginProcess(_impactingCellProcessType);
    }
}

void ChipComponent::ConsumeSeparately(const std::shared_ptr<ImpactType>& type) {
    if (_parentContainer) {
        // Emptying the slot detaches the chip, so an active chip has left its cell by the time the
        // impact starts and does not keep it busy.
        _parentContainer->PutChip(nullptr);
    }
    OnCellImpacting(type);
}

void ChipComponent::DestroyChip(bool isSilently) {
    // Asking the hierarchy also finds the slot of a chip that has not woken yet.
    const Ref<Transform> parent = GetTransform()->Parent();
    const Ref<ChipContainerComponent> slot = parent ? parent->GetComponent<ChipContainerComponent>() : nullptr;
    // The slot may hold another chip by now, which must not be removed in this one's place.
    if (slot && slot->Chip() == this) {
        if (isSilently) {
            slot->DeleteChipSilently();
        } else {
            // Unlike the silent branch, this raises the slot's `ChipChanged`.
            slot->PutChip(nullptr);
        }
    }
    _instantiator->DisposeGameObject(GetGameObject());
}

std::string ChipComponent::GetDebugStateDescription() const {
    return _cell ? _cell->Name() : "Out of cell";
}

// The chip's own transform jumps to the slot at once; only the end of the movement is deferred.
// This also counts in `_movingStatesCounter`, which `StartMoving` leaves alone.
void ChipComponent::MoveTo(Ref<ChipContainerComponent> container, ChipMovementType type, bool isSwapped,
                           Action<> onEnd) {
    StartMovingInternal(type);
    SetPositionFrom(container);
    ++_movingStatesCounter;
    const auto endMove = [this, type, onEnd = std::move(onEnd)] {
        // Lowered first, so that the cell and `onEnd` no longer see this move as under way.
        --_movingStatesCounter;
        if (_cell) {
            // A later movement may have changed the current type, or an ended one cleared it, in
            // which case this move's own type is used.
            _cell->OnChipMovingStopped(_chipMovementType.value_or(type));
        }
        EndMovingInternal();
        onEnd();
    };
    // If no listener of `Moving` keeps the handle, the move ends before this function returns.
    DeferMovementEnd({this, endMove})->StartAndRelease([&](const InvocationHandle& handle) {
        Moving.Raise(type, handle, isSwapped);
    });
}

void ChipComponent::StartMoving(ChipMovementType type) {
    if (_viewParentController) {
        _viewParentController->CheckParentingBeforeMove();
    }
    StartMovingInternal(type);
    DeferMovementEnd({this, &ChipComponent::EndMovingInternal})->StartAndRelease([&](const InvocationHandle& handle) {
        MovingStarted.Raise(this, handle);
    });
}

void ChipComponent::SetPositionFrom(Ref<ChipContainerComponent> container) {
    GetTransform()->SetPosition(container->GetTransform()->Position());
}

std::shared_ptr<DeferredInvocation> ChipComponent::DeferMovementEnd(const Action<>& action) {
    // Drops the ends that have already run, so the list does not grow with every move. What is
    // left is what `Dispose` has to cancel.
    std::erase_if(_movementEnds, [](const auto& movementEnd) { return !movementEnd->IsLocked(); });
    return _movementEnds.emplace_back(DeferredInvocation::Create(action));
}

void ChipComponent::StartMovingInternal(ChipMovementType type) {
    const std::optional<ChipMovementType> previous = std::exchange(_chipMovementType, type);
    // A change of type in mid-movement closes the old type first. If a movement of type B starts
    // during one of type A, `Moved` is raised for A now and for B once both have ended.
    if (IsMoving() && previous && *previous != type) {
        Moved.Raise(this, *previous);
    }
    // Only the step from rest to motion destabilizes the field; an overlapping movement just
    // raises the count.
    if (++_movingCounter == 1) {
        Destabilized.Raise();
    }
}

void ChipComponent::EndMovingInternal() {
    // The first test keeps the count from going below zero. With two overlapping movements the
    // first end takes it from 2 to 1 and returns, and the second takes it to 0 and goes on.
    if (!IsMoving() || --_movingCounter > 0) {
        return;
    }
    // Cleared before anyone is told, so a listener that starts a new movement begins afresh.
    const ChipMovementType type = std::exchange(_chipMovementType, std::nullopt).value_or(ChipMovementType::Immediate);
    if (_cell) {
        _cell->OnChipMovingFinished(type);
    }
    Moved.Raise(this, type);
    Stabilized.Raise();
}

void ChipComponent::SetPresenter(Ref<ChipPresenter> presenter) {
    const Action<Ref<GameObject>> onDisposing(this, &ChipComponent::OnPresenterDisposing);
    // Without this, the later disposal of a replaced view would clear the new one.
    if (_innerPresenter && _innerPresenter->GetDisposeNotifier()) {
        _innerPresenter->GetDisposeNotifier()->Disposing -= onDisposing;
    }
    _innerPresenter = presenter;
    if (presenter && presenter->GetDisposeNotifier()) {
        presenter->GetDisposeNotifier()->Disposing += onDisposing;
    }
}

void ChipComponent::PreloadPresenter(Ref<LevelResourcesPreloader> preloader) const {
    preloader->AddToPreload(_viewReference);
}

void ChipComponent::CreatePresenter() {
    // An existing view is kept, and a chip without a view reference simply has none; neither is an
    // error.
    if (_innerPresenter || !_viewReference.IsSet()) {
        return;
    }
    const Ref<GameObject> viewTemplate = _preloader->Get(_viewReference);
    if (!viewTemplate) {
        throw ContentError(
            fmt::format("The view '{}' of chip '{}' has not been preloaded", _viewReference.Key(), Name()));
    }
    const Ref<GameObject> view = _instantiator->Instantiate(viewTemplate, GetTransform()->Position(), GetTransform());
    SetPresenter(view->GetComponent<ChipPresenter>());
}

void ChipComponent::SetupPresenter() {
    // Runs on each enabling, so a chip whose view was detached gets a new one here.
    CreatePresenter();
    if (!_innerPresenter) {
        return;
    }
    _innerPresenter->SetChip(this);
    _isViewDetached = false;
    _viewParentController->Setup(_innerPresenter->GetViewParentSettingsProvider());
    _viewParentController->SetEnabled(true);
}

Ref<ChipPresenter> ChipComponent::DetachView() {
    const Ref<ChipPresenter> view = _innerPresenter;
    if (_isViewDetached) {
        Log::Warning("Detaching view that was already detached from " + Name() + " in " + GetDebugStateDescription(),
                     this);
    }
    // A second detaching warns and gives nothing; a chip that never had a view gives nothing
    // without a warning.
    if (_isViewDetached || !view) {
        return nullptr;
    }
    view->GetTransform()->SetParent(nullptr);
    _viewParentController->RemoveSource(view->GetTransform());
    _viewParentController->SetEnabled(false);
    _isViewDetached = true;
    // `Dispose` destroys whatever view is still set, so clearing it here lets this one live on. It
    // also comes before the event, whose listeners get the view as an argument.
    SetPresenter(nullptr);
    ViewDetached.Raise(this, view);
    return view;
}

Ref<ChipPresenter> ChipComponent::CloneView() {
    if (!_innerPresenter) {
        return nullptr;
    }
    // The clone is not set as the chip's presenter, so the chip will not destroy it; that is left
    // to the caller.
    const Ref<ChipPresenter> clone = _instantiator->CloneGameObject(_innerPresenter);
    // The original may be inactive, and its copy would be too.
    clone->GetGameObject()->SetActive(true);
    return clone;
}

}
