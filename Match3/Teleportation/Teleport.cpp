/*
 * Turns a pair of saved grid positions into a working link between two cells. Sync carries the
 * positions, OnBuildingLevelSynchronized looks up their cells, OnLevelBuilt joins the exit and
 * moves the object into its source cell, and Start hands the teleport to gravity. Each step relies
 * on what the one before has left in the cell references, and a null target cell is what marks a
 * teleport as idle.
 */
#include "Match3/Teleportation/Teleport.h"

#include "Core/Synchronization/State.h"
#include "Core/Synchronization/Synchronizers.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Gravity/GravitySystem.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Teleportation/TeleportOut.h"
#include "Match3/Teleportation/TeleportPresenter.h"

#include <fmt/format.h>

namespace Kestrane::Match3::Runtime::inline Teleportation {

KESTRANE_TYPE(BaseTeleport, BaseBehaviour);
KESTRANE_TYPE(Teleport);

void Teleport::Describe(Type<Teleport>& type) {
    type.Is<BaseTeleport, ILevelComponentSynchronizable, IInjectable>().Field("_hasSeparateOut",
                                                                              &Teleport::_hasSeparateOut);
}

void Teleport::InjectDependencies(DependencyContainer& container) {
    _gravitySystem = container.Resolve<GravitySystem>();
    _gridSystem = container.Resolve<GridSystem>();
}

// Serves saving and loading alike: the positions are first refreshed from the cells, then passed
// to the state, which either stores them or replaces them.
void Teleport::Sync(State& state) {
    // A layout saved after editing holds where the teleport is now, not where it was first read.
    _targetCellGridPos = _targetCell ? _targetCell->GridPosition() : Vector2Int();
    // SourceCell falls back on the parent cell, so a teleport that sits in a cell but was never
    // linked is still saved with its place.
    const Ref<CellComponent> source = SourceCell();
    _sourceCellGridPos = source ? source->GridPosition() : Vector2Int();
    state.SyncObject("targetCellGridPos", _targetCellGridPos, Vector2IntSynchronizer());
    state.SyncObject("sourceCellGridPos", _sourceCellGridPos, Vector2IntSynchronizer());
}

void Teleport::OnBuildingLevelSynchronized() {
    _targetCell = _gridSystem->GetCell(_targetCellGridPos);
    _sourceCell = _gridSystem->GetCell(_sourceCellGridPos);
    // One missing end clears both. Clearing the target matters most: SourceCell may still find a
    // parent cell, so it is the null target that keeps Start from registering this teleport.
    if (!_targetCell || !_sourceCell) {
        Log::Error(fmt::format("Teleport from ({}, {}) to ({}, {}) has no cell at one end, and does nothing.",
                               _sourceCellGridPos.x, _sourceCellGridPos.y, _targetCellGridPos.x, _targetCellGridPos.y),
                   this);
        _targetCell = nullptr;
        _sourceCell = nullptr;
    }
}

void Teleport::OnLevelBuilt() {
    if (!_targetCell || !_sourceCell) {
        return;
    }
    // The exit has to be found first, because PlaceTeleport moves it along only if it is already
    // known.
    LinkExit();
    PlaceTeleport(_sourceCell);
}

void Teleport::LinkExit() {
    if (!_hasSeparateOut) {
        return;
    }
    // The search covers the target cell's children, so the exit must have been attached there by
    // its own TeleportOut::Place before this runs.
    _teleportOut = _targetCell->GetComponentInChildren<TeleportOut>(Inactive::Include);
    if (!_teleportOut) {
        const Vector2Int position = _targetCell->GridPosition();
        Log::Error(
            fmt::format("Teleport to ({}, {}) finds no exit there, and works without one.", position.x, position.y),
            this);
        return;
    }
    // The exit also makes its views again here, and they can now reach this teleport through it.
    _teleportOut->SetTeleportIn(this);
}

Ref<CellComponent> Teleport::SourceCell() const {
    return _sourceCell ? _sourceCell : GetComponentInParent<CellComponent>();
}

// A chip comes out along the gravity of the target cell, which may differ from that of the source.
Direction Teleport::DirectionOut() const {
    return _targetCell ? _targetCell->Gravity() : CellComponent::DefaultGravity;
}

Direction Teleport::DirectionIn() const {
    const Ref<CellComponent> source = SourceCell();
    return source ? source->Gravity() : CellComponent::DefaultGravity;
}

// Needs a cell that is not null. Can be called again to move the mouth; a linked exit is then put
// back at the target's present position.
void Teleport::PlaceTeleport(Ref<CellComponent> sourceCell) {
    _sourceCell = sourceCell;
    GetTransform()->SetParent(sourceCell->GetTransform(), Keep::Local);
    GetTransform()->SetLocalPosition({});
    if (_hasSeparateOut && _teleportOut && _targetCell) {
        _teleportOut->Place(_targetCell->GridPosition());
    }
}

// A presenter that registers twice is kept once, in the order of first registration.
void Teleport::RegisterPresenter(Ref<TeleportPresenter> presenter) {
    if (std::ranges::find(_presenters, presenter) == _presenters.end()) {
        _presenters.push_back(presenter);
    }
}

void Teleport::Start() {
    // One that the layout left without cells takes no part in gravity.
    if (_targetCell && SourceCell()) {
        _gravitySystem->RegisterTeleport(this);
    }
}

}
