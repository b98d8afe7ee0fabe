/*
 * Declares the exit end of a teleport, which is synchronised with the level on its own and learns
 * of its teleport later. It attaches itself to its cell first; the teleport then finds it there
 * and calls SetTeleportIn.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/Levels/ILevelComponentSynchronizable.h"

namespace Kestrane::Core::Runtime::inline Synchronization {
class State;
}
namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}
namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}
namespace Kestrane::Match3::Runtime::inline Teleportation {
class Teleport;
}

namespace Kestrane::Match3::Runtime::inline Teleportation {

/// Carries the view of a teleport's far end, in its target cell.
class TeleportOut final : public BaseBehaviour,
                          public virtual ILevelComponentSynchronizable,
                          public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;

    std::string UniqueName() const override { return "TeleportOut"; }
    int Order() const override { return 0; }
    void Sync(State& state) override;
    // Has to happen at this stage, since Teleport::LinkExit looks for the exit among the target
    // cell's children when the level is built.
    void OnBuildingLevelSynchronized() override { Place(_gridPosition); }
    void OnLevelBuilt() override {}

    Vector2Int GridPosition() const { return _gridPosition; }
    void Place(Vector2Int gridPosition);
    // Null until a teleport has linked itself to this exit.
    Ref<Teleport> TeleportIn() const { return _teleportIn; }
    /// Views that were chosen without a teleport are chosen again.
    void SetTeleportIn(Ref<Teleport> teleport);

private:
    // Carries the synchronised value until Place can look up the cell.
    Vector2Int _gridPosition;
    Ref<GridSystem> _gridSystem;
    Ref<CellComponent> _cell;
    Ref<Teleport> _teleportIn;
};

}
