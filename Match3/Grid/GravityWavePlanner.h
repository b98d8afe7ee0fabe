#pragma once

#include "Engine/Collections/OrderedMap.h"
#include "Match3/Directions/Direction.h"

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}

namespace Kestrane::Match3::Runtime::inline Gravity {
class GravitySystem;
}

namespace Kestrane::Match3::Runtime::inline Grid {

class GridSystem;

/// Orders a board's cells the way chips travel through them: the largest stream first, each from its source.
class GravityWavePlanner {
public:
    /// The cells of each step. The wave ends at the first step that has none.
    static std::vector<std::vector<Ref<CellComponent>>> Plan(const GridSystem& grid, GravitySystem& gravity);

private:
    using Line = std::vector<Ref<CellComponent>>;

    GravityWavePlanner(const GridSystem& grid, GravitySystem& gravity) : _grid(grid), _gravity(gravity) {}

    std::vector<Line> FindLines() const;
    /// Grows each line that seeds a group by the lines that touch it, and returns the groups.
    static std::vector<Line> GroupLines(std::vector<Line>& lines);
    void OrderGroups(const std::vector<Line>& lines, const std::vector<Line>& groups);
    void Spread(Ref<CellComponent> source, int baseOrder);
    void OrderLeftovers();
    void OrderFromNeighbours(const Ref<CellComponent>& cell);
    Line FallingTargets(const Ref<CellComponent>& cell) const;
    Ref<CellComponent> Beside(const Ref<CellComponent>& cell, Direction direction) const;

    const GridSystem& _grid;
    GravitySystem& _gravity;
    OrderedMap<Ref<CellComponent>, int> _orders;
};

}
