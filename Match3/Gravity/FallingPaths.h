#pragma once

#include "Core/Core.h"
#include "Engine/Collections/OrderedMap.h"
#include "Match3/Directions/Direction.h"

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}
namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}

namespace Kestrane::Match3::Runtime::inline Gravity {

/// The ways along which chips can fall on one board: straight along each cell's gravity, 45 degrees to either side of
/// it, and through teleports.
class FallingPaths {
public:
    using Cells = std::vector<Ref<CellComponent>>;
    /// Returns whether the walk goes on.
    using Visitor = Delegate<bool(Ref<CellComponent>)>;

    /// Which cells may give a chip. Without `checkBarriers` all may; with it, a chip that cannot fall never does.
    struct Filter {
        bool checkBarriers = true;
        bool acceptMoving = false;
        bool acceptEmpty = false;
        bool acceptBusy = false;

        bool Passes(const CellComponent& cell) const;
    };

    void SetGrid(Ref<GridSystem> grid) { _grid = grid; }
    void SetSideFalling(bool isEnabled) { _isSideFallingEnabled = isEnabled; }
    /// Works out, for every cell, the neighbours from which a chip can fall into it.
    void BuildTables();
    /// Until they are built again, no chip comes from a neighbour.
    void ClearTables() { _sources.clear(); }

    /// Throws `ArgumentError` if a teleport leads to `target` already.
    void AddTeleport(Ref<CellComponent> source, Ref<CellComponent> target) { _teleportSources.Add(target, source); }
    void ClearTeleports() { _teleportSources.Clear(); }
    bool HasTeleportBetween(Ref<CellComponent> from, Ref<CellComponent> to) const;

    /// Where the cell's chip would fall straight to, if anywhere.
    Ref<CellComponent> GetDownNeighbor(Ref<CellComponent> cell) const;
    // These append the cells from which a chip can fall into `cell`, unless they are listed already.
    void FillStraightCandidates(Ref<CellComponent> cell, const Filter& filter, Cells& candidates) const;
    void FillSideCandidates(Ref<CellComponent> cell, const Filter& filter, Cells& candidates) const;

    /// Breadth first, without the start. It turns aside only where it cannot go straight.
    void WalkDownstream(Ref<CellComponent> start, bool checkSides, bool acceptEmpty, bool checkBarriers,
                        const Visitor& visit) const;
    /// Depth first, straight sources before those at the sides.
    void WalkUpstream(Ref<CellComponent> start, bool checkSides, bool checkBarriers, bool includingStart,
                      const Visitor& visit) const;
    /// One step: straight, clockwise, counter-clockwise.
    Cells FindNextCells(Ref<CellComponent> from, bool acceptEmpty, bool checkBarriers) const;

private:
    struct Sources {
        Cells straight;
        Cells sides;
    };

    bool CanFallStraight(Ref<CellComponent> from, Ref<CellComponent> to) const;
    bool CanFallSideways(Ref<CellComponent> from, Ref<CellComponent> to) const;
    Ref<CellComponent> FindTeleportExit(Ref<CellComponent> source) const;
    const Sources* SourcesOf(const CellComponent& cell) const;
    /// The step's target, which it marks as visited; empty if the step fails or has been taken.
    Ref<CellComponent> TryStep(Ref<CellComponent> from, Direction direction, bool isStraight, const Filter& filter,
                               std::vector<bool>& visited) const;
    std::size_t IndexOf(const CellComponent& cell) const;

    Ref<GridSystem> _grid;
    bool _isSideFallingEnabled = true;
    /// By target.
    OrderedMap<Ref<CellComponent>, Ref<CellComponent>> _teleportSources;
    /// By grid index.
    std::vector<Sources> _sources;
};

}
