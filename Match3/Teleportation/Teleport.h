#pragma once

#include "Core/Core.h"
#include "Match3/Directions/Direction.h"
#include "Match3/Levels/ILevelComponentSynchronizable.h"

namespace Kestrane::Core::Runtime::inline Synchronization {
class State;
}
namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}
namespace Kestrane::Match3::Runtime::inline Gravity {
class GravitySystem;
}
namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}
namespace Kestrane::Match3::Runtime::inline Teleportation {
class TeleportOut;
class TeleportPresenter;
}

namespace Kestrane::Match3::Runtime::inline Teleportation {

/// Joins two cells that need not be neighbours: a chip that falls out of the source enters the target.
class BaseTeleport : public BaseBehaviour {
public:
    virtual Ref<CellComponent> TargetCell() const = 0;
    virtual Ref<CellComponent> SourceCell() const = 0;
    virtual Direction DirectionOut() const = 0;
    virtual Direction DirectionIn() const = 0;
};

/// The mouth of a teleport, in its source cell. If the layout names a place without a cell, it does nothing.
class Teleport final : public BaseTeleport, public virtual ILevelComponentSynchronizable, public virtual IInjectable {
public:
    static void Describe(Type<Teleport>& type);

    void InjectDependencies(DependencyContainer& container) override;

    std::string UniqueName() const override { return "Teleport"; }
    int Order() const override { return 0; }
    void Sync(State& state) override;
    void OnBuildingLevelSynchronized() override;
    void OnLevelBuilt() override;

    Ref<CellComponent> TargetCell() const override { return _targetCell; }
    Ref<CellComponent> SourceCell() const override;
    Direction DirectionOut() const override;
    Direction DirectionIn() const override;

    void PlaceTeleport(Ref<CellComponent> sourceCell);
    void RegisterPresenter(Ref<TeleportPresenter> presenter);
    const std::vector<Ref<TeleportPresenter>>& Presenters() const { return _presenters; }

private:
    void Start() override;
    void LinkExit();

    /// The target cell holds a `TeleportOut`.
    bool _hasSeparateOut = true;

    Vector2Int _targetCellGridPos;
    Vector2Int _sourceCellGridPos;

    Ref<GravitySystem> _gravitySystem;
    Ref<GridSystem> _gridSystem;
    Ref<CellComponent> _targetCell;
    Ref<CellComponent> _sourceCell;
    Ref<TeleportOut> _teleportOut;
    std::vector<Ref<TeleportPresenter>> _presenters;
};

}
