/*
 * Holds the far end of a teleport. Place turns a grid position into a cell and attaches the object
 * to it, and SetTeleportIn records the teleport that leads here and has the views below chosen
 * again.
 */
#include "Match3/Teleportation/TeleportOut.h"

#include "Core/Synchronization/State.h"
#include "Core/Synchronization/Synchronizers.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Teleportation/Teleport.h"
#include "Match3/Teleportation/TeleportViewSelector.h"

#include <fmt/format.h>

namespace Kestrane::Match3::Runtime::inline Teleportation {

KESTRANE_TYPE(TeleportOut, BaseBehaviour, ILevelComponentSynchronizable, IInjectable);

void TeleportOut::InjectDependencies(DependencyContainer& container) {
    _gridSystem = container.Resolve<GridSystem>();
}

void TeleportOut::Sync(State& state) {
    // Read from the cell, so that an exit is saved where it stands now. Before the first Place
    // there is no cell, and the state starts from a zero position.
    _gridPosition = _cell ? _cell->GridPosition() : Vector2Int();
    state.SyncObject("gridPosition", _gridPosition, Vector2IntSynchronizer());
}

void TeleportOut::Place(Vector2Int gridPosition) {
    _gridPosition = gridPosition;
    _cell = _gridSystem->GetCell(gridPosition);
    // The new position is kept even so, while the object stays under its former parent.
    if (!_cell) {
        Log::Error(fmt::format("Teleport exit at ({}, {}) has no cell there, and does nothing.", gridPosition.x,
                               gridPosition.y),
                   this);
        return;
    }
    GetTransform()->SetParent(_cell->GetTransform(), Keep::Local);
    GetTransform()->SetLocalPosition({});
}

void TeleportOut::SetTeleportIn(Ref<Teleport> teleport) {
    _teleportIn = teleport;
    // The selectors ask TeleportIn for their teleport, so the field above must be set before this
    // loop.
    for (const Ref<TeleportViewSelector>& selector : GetComponentsInChildren<TeleportViewSelector>(Inactive::Include)) {
        selector->UpdateView();
    }
}

}
