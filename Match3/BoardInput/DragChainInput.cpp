/*
 * Turns swipe events from the cells into a chain of matching chips and passes it to the chain drag
 * system. A swipe start opens the chain, further swipes extend it or cut it back, and a release
 * hands over a copy and waits for OnChainDragFinished to clear up. _isInDrag spans the whole of
 * this and makes the input report itself unstable, while _isReleasing covers only the wait for the
 * verdict. _chain, _rays, the line controller and the optional presenter show the same chain, so
 * they have to change together.
 */
#include "Match3/BoardInput/DragChainInput.h"

#include "Core/GameControls/GameControlsSystem.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Cell/CellPresenter.h"
#include "Match3/Chain/BaseChainPresenter.h"
#include "Match3/Chain/ChainDragSystem.h"
#include "Match3/Chain/ChainLineController.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipViews/ChipPresenter.h"
#include "Match3/Directions/Direction.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Matching/MatchSystem.h"

namespace Kestrane::Match3::Runtime::inline BoardInput {

namespace {

// Held by Services rather than by an input, so subscribers don't depend on a particular
// DragChainInput.
struct ChainNotifications {
    Event<Color> chainStarted;
    Event<> chainFinished;
    Event<> chipSelected;
    Event<> chipUnselected;
};

Ref<ChipPresenter> ViewOfChipIn(const Ref<CellComponent>& cell) {
    return cell && cell->Chip() ? cell->Chip()->Presenter() : nullptr;
}

bool HoldsMultiplier(const Ref<CellComponent>& cell) {
    return cell->Chip() && cell->Chip()->Multiplier() > 1;
}

}

KESTRANE_TYPE(DragChainInput);

void DragChainInput::Describe(Type<DragChainInput>& type) {
    type.Is<BaseTapInput, IDisposable, IFieldDestabilizer>()
        .Field("_rayPrefab", &DragChainInput::_rayPrefab)
        .Field("_chainSelectionTriggerName", &DragChainInput::_chainSelectionTriggerName)
        .Field("_chainUnselectionTriggerName", &DragChainInput::_chainUnselectionTriggerName)
        .Field("_isDragChainAvailable", &DragChainInput::_isDragChainAvailable)
        .Field("_allTapAndSwapControls", &DragChainInput::_allTapAndSwapControls)
        .Field("_chainLineController", &DragChainInput::_chainLineController)
        .Field("_presenter", &DragChainInput::_presenter);
}

Event<Color>& DragChainInput::OnChainStarted() {
    return Services::Get<ChainNotifications>().chainStarted;
}

Event<>& DragChainInput::OnChainFinished() {
    return Services::Get<ChainNotifications>().chainFinished;
}

Event<>& DragChainInput::OnChipSelected() {
    return Services::Get<ChainNotifications>().chipSelected;
}

Event<>& DragChainInput::OnChipUnselected() {
    return Services::Get<ChainNotifications>().chipUnselected;
}

void DragChainInput::InjectDependencies(DependencyContainer& container) {
    BaseTapInput::InjectDependencies(container);
    _matchSystem = container.Resolve<MatchSystem>();
    _chainDragSystem = container.Resolve<ChainDragSystem>();
    _instantiator = container.Resolve<Instantiator>();
    _gameControlsSystem = container.Resolve<GameControlsSystem>();
    _fieldStabilizationSystem = container.Resolve<FieldStabilizationSystem>();
}

void DragChainInput::Dispose() {
    // The handler is still registered if the input is disposed between a release and its verdict.
    // The system itself may be empty if nothing was injected.
    if (_chainDragSystem) {
        _chainDragSystem->RemoveChainDragFinishedHandler({this, &DragChainInput::OnChainDragFinished});
    }
}

void DragChainInput::OnEnable() {
    BaseTapInput::OnEnable();
    _gameControlsSystem->AddGameControlStateChangeHandler(
        _isDragChainAvailable, {this, &DragChainInput::OnDragChainControlAvailabilityChanged});
    // From here the field's stability takes this input into account through IsStable, which is
    // false during a drag.
    _fieldStabilizationSystem->AddDestabilizer(this);
    for (const auto& presenter : CellPresenters()) {
        presenter->CellSwipeStarted += {this, &DragChainInput::OnCellSwipeStart};
        presenter->CellSwipeCompleted += {this, &DragChainInput::OnCellSwipeComplete};
        presenter->CellSwiped += {this, &DragChainInput::OnCellSwipeContinue};
    }
}

void DragChainInput::OnDisable() {
    _gameControlsSystem->RemoveGameControlStateChangeHandler(
        _isDragChainAvailable, {this, &DragChainInput::OnDragChainControlAvailabilityChanged});
    _fieldStabilizationSystem->RemoveDestabilizer(this);
    for (const auto& presenter : CellPresenters()) {
        if (presenter) {
            presenter->CellSwipeStarted -= {this, &DragChainInput::OnCellSwipeStart};
            presenter->CellSwipeCompleted -= {this, &DragChainInput::OnCellSwipeComplete};
            presenter->CellSwiped -= {this, &DragChainInput::OnCellSwipeContinue};
        }
    }
    // The presenter is disposed for good, so after the input is enabled again the field is empty.
    // That is why each use of it is guarded.
    if (const auto presenter = std::exchange(_presenter, nullptr)) {
        _instantiator->DisposeGameObject(presenter->GetGameObject());
    }
}

bool DragChainInput::IsLocked() const {
    // One locked control out of the list is enough to lock the input.
    return std::ranges::any_of(_allTapAndSwapControls, [this](const auto& control) {
        return _gameControlsSystem->IsControlInState(control, GameControl::State::Locked);
    });
}

bool DragChainInput::IsTakingChains() const {
    return !IsLocked() && !_isInDrag && _fieldStabilizationSystem->IsFieldStable();
}

void DragChainInput::OnCellSwipeStart(Ref<CellPresenter> presenter) {
    if (!IsTakingChains()) {
        return;
    }
    _chain.clear();
    const Ref<CellComponent> cell = presenter->Cell();
    if (cell->IsEmpty() || !_matchSystem->FindColorChipTag(cell->Chip(), true)) {
        return;
    }
    _chainDragSystem->StartChainDrag(cell);
    // The flag is set before the event, so a listener that asks IsStable already gets false.
    _isInDrag = true;
    Destabilized.Raise();

    const Ref<ChipPresenter> view = ViewOfChipIn(cell);
    // The colour is taken from the first chip once and used for the line of the whole chain; it
    // has to be set before Select, which reads it. A chip without a view gives white.
    _chainColor = view ? view->ChipColor() : Color::White();
    _chain.push_back(cell);
    Select(cell);
    OnChainStarted().Raise(_chainColor);
}

void DragChainInput::OnCellSwipeContinue(Ref<CellPresenter> presenter, Vector2 /*offset*/) {
    if (!_isInDrag || _isReleasing || IsLocked()) {
        return;
    }
    // A cell that is already in the chain means that the finger has gone back. With A, B, C, D
    // chained, returning to B finds index 1 and removes D and C. Swipes that stay on the same
    // presenter change nothing.
    const auto found = std::ranges::find(_chain, presenter->Cell());
    if (found == _chain.end()) {
        TryToAddNewCell(presenter->Cell());
    } else if (presenter != _currentPresenter) {
        RemoveChainCells(found - _chain.begin());
    }
    _currentPresenter = presenter;
}

void DragChainInput::OnCellSwipeComplete(Ref<CellPresenter> /*presenter*/) {
    // Counting the move may lock the drag control, which must not hand the same chain over again.
    if (_isReleasing || IsLocked()) {
        return;
    }
    _isReleasing = true;
    _currentPresenter = nullptr;
    // Registered just for this release; OnChainDragFinished takes the handler off again.
    _chainDragSystem->AddChainDragFinishedHandler({this, &DragChainInput::OnChainDragFinished},
                                                  ChainDragFinishedHandlerOrder::DragChainInput);
    try {
        // The system gets its own copy, because OnChainDragFinished empties _chain and may run
        // while this call is still in progress.
        _chainDragSystem->TryConsumeChain(std::vector(_chain));
    } catch (...) {
        // If the flag stayed set after an exception, further swipes and releases would be ignored.
        _isReleasing = false;
        throw;
    }
}

void DragChainInput::OnDragChainControlAvailabilityChanged(GameControl::State state) {
    if (state == GameControl::State::Locked) {
        CompleteCellSwipe();
    }
}

void DragChainInput::OnChainDragFinished(const std::vector<Ref<CellComponent>>& /*chain*/, bool /*isAccepted*/) {
    _chainDragSystem->RemoveChainDragFinishedHandler({this, &DragChainInput::OnChainDragFinished});
    // The chain is moved out and both flags are reset before the first event goes out, so
    // listeners find the input stable and with no chain left over.
    const std::vector<Ref<CellComponent>> chain = std::exchange(_chain, {});
    // The rays are only forgotten here, since they remove themselves; RemoveChainCells disposes
    // them early because their links are gone.
    _rays.clear();
    _isReleasing = false;
    _isInDrag = false;
    Stabilized.Raise();
    for (const auto& cell : chain) {
        Unselect(cell);
    }
    if (_presenter) {
        _presenter->RemoveAllPoints();
    }
    OnChainFinished().Raise();
}

// Needs a chain with at least one cell, which holds once a drag has selected its first one. The
// position is compared with the last cell but the chip with the first, so the first chip decides
// what the whole chain may contain.
bool DragChainInput::CanJoin(const Ref<CellComponent>& cell) const {
    const Ref<CellComponent>& last = _chain.back();
    if (last->IsEmpty() || cell->IsEmpty() || GridSystem::GetDirectionBetweenCells(last, cell) == Direction::None) {
        return false;
    }
    // A chain may hold only one chip with a multiplier above 1.
    if (HoldsMultiplier(cell) && std::ranges::any_of(_chain, HoldsMultiplier)) {
        return false;
    }
    return _matchSystem->IsMatchable(_chain.front()->Chip(), cell->Chip());
}

void DragChainInput::TryToAddNewCell(Ref<CellComponent> cell) {
    if (CanJoin(cell)) {
        // The ray is made before the cell is added, while the back of the chain is still the cell
        // it starts from. A null ray is stored too, which keeps _rays one shorter than _chain.
        _rays.push_back(CreateRay(_chain.back(), cell));
        _chain.push_back(cell);
        Select(cell);
    }
}

// Keeps the cells up to and including the index lastKept. For 5 cells and lastKept 1, count is 3
// and the cells at 4, 3 and 2 go, last first. If lastKept is the last index, count is 0 and
// nothing happens.
void DragChainInput::RemoveChainCells(std::size_t lastKept) {
    const int count = static_cast<int>(_chain.size() - lastKept - 1);
    while (_chain.size() > lastKept + 1) {
        const Ref<CellComponent> cell = _chain.back();
        const Ref<ParticleSystem> ray = _rays.back();
        _chain.pop_back();
        _rays.pop_back();
        Unselect(cell);
        if (ray) {
            _instantiator->DisposeGameObject(ray->GetGameObject());
        }
    }
    if (_presenter && count > 0) {
        _presenter->RemovePoints(count);
    }
}

Ref<ParticleSystem> DragChainInput::CreateRay(const Ref<CellComponent>& from, const Ref<CellComponent>& to) const {
    if (!_rayPrefab) {
        return nullptr;
    }
    const Ref<ParticleSystem> ray =
        _instantiator->Instantiate(_rayPrefab, from->Presenter()->GetTransform()->Position(), Grid());
    const Vector2 heading = to->GridPosition() - from->GridPosition();
    // The heading turns the prefab's up-and-right velocity towards the next cell. For a neighbour
    // on the left it is (-1, 0), so a velocity of (3, 3) becomes (-3, 0).
    ray->SetVelocity(ray->Velocity() * heading);
    return ray;
}

void DragChainInput::Select(const Ref<CellComponent>& cell) {
    if (const Ref<ChipPresenter> view = ViewOfChipIn(cell)) {
        view->SetTrigger(_chainSelectionTriggerName);
    }
    _chainLineController->AddChainPoint(cell, _chainColor);
    OnChipSelected().Raise();
    if (_presenter) {
        _presenter->AddPoint(cell->Presenter()->GetTransform());
    }
}

// Leaves the points of _presenter alone: the callers remove those in one go, with RemovePoints or
// RemoveAllPoints.
void DragChainInput::Unselect(const Ref<CellComponent>& cell) {
    if (const Ref<ChipPresenter> view = ViewOfChipIn(cell)) {
        view->SetTrigger(_chainUnselectionTriggerName);
    }
    // Called once for each AddChainPoint made in Select, even if the chip has gone and there is no
    // view to trigger.
    _chainLineController->RemovePreLastChainPoint();
    OnChipUnselected().Raise();
}

}
