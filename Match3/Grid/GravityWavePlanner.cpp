/*
 * Turns the board's gravity into an ordered list of cell groups, one for each step of a wave.
 * Lines of flow are traced through the cells and merged into groups where they touch, then each
 * group is numbered outwards from where its leading line begins. Cells that this leaves without a
 * number take one from their neighbours. The numbers gather in one map, which is finally sorted
 * into steps.
 */
#include "Match3/Grid/GravityWavePlanner.h"

#include "Match3/Cell/CellComponent.h"
#include "Match3/Gravity/GravitySystem.h"
#include "Match3/Grid/GridSystem.h"

#include <deque>
#include <unordered_set>

namespace Kestrane::Match3::Runtime::inline Grid {

namespace {

using CellSet = std::unordered_set<Ref<CellComponent>>;

// The sort is stable, so lines of equal size keep their earlier order.
void SortLongestFirst(std::vector<std::vector<Ref<CellComponent>>>& lines) {
    std::ranges::stable_sort(lines, std::greater(), [](const auto& line) { return line.size(); });
}

}

std::vector<std::vector<Ref<CellComponent>>> GravityWavePlanner::Plan(const GridSystem& grid, GravitySystem& gravity) {
    // An empty board passes this test too and gets no steps.
    if (std::ranges::all_of(grid.Cells(),
                            [](const auto& cell) { return cell->Gravity() == CellComponent::DefaultGravity; })) {
        return {};
    }
    GravityWavePlanner planner(grid, gravity);
    std::vector<Line> lines = planner.FindLines();
    // Grouping lengthens the seed lines in place, so OrderGroups compares the grown sizes.
    const std::vector<Line> groups = GroupLines(lines);
    planner.OrderGroups(lines, groups);
    planner.OrderLeftovers();

    // Only orders below the cell count are filed, so the extra last step stays empty and the erase
    // below finds an end. With 9 cells there are 10 steps, and orders 0 to 8 are used.
    std::vector<Line> steps(grid.CellsCount() + 1);
    for (const auto& [cell, order] : planner._orders) {
        // A leftover cell just upstream of order 0 gets -1 and drops out of the wave here.
        if (order >= 0 && order < grid.CellsCount()) {
            steps[order].push_back(cell);
        }
    }
    steps.erase(std::ranges::find_if(steps, &Line::empty), steps.end());
    return steps;
}

std::vector<GravityWavePlanner::Line> GravityWavePlanner::FindLines() const {
    std::vector<Line> lines;
    CellSet covered;
    for (const auto& cell : _grid.Cells()) {
        // A cell already on a line starts none of its own, though a later line may still run
        // through it.
        if (covered.contains(cell)) {
            continue;
        }
        Line line;
        for (const auto& upstream : _gravity.EnumerateUpstream(cell, false, std::nullopt, false, true)) {
            line.push_back(upstream);
        }
        // Reversing the upstream part makes the line read in the direction of flow, with its
        // source in front, where OrderGroups starts.
        std::ranges::reverse(line);
        for (const auto& downstream : _gravity.EnumerateDownstream(cell, false, true, false)) {
            line.push_back(downstream);
        }
        covered.insert(line.begin(), line.end());
        lines.push_back(std::move(line));
    }
    SortLongestFirst(lines);
    return lines;
}

std::vector<GravityWavePlanner::Line> GravityWavePlanner::GroupLines(std::vector<Line>& lines) {
    std::vector<Line> groups;
    std::vector<bool> isAbsorbed(lines.size());
    for (std::size_t seed = 0; seed < lines.size(); ++seed) {
        if (isAbsorbed[seed]) {
            continue;
        }
        CellSet area;
        const auto widenArea = [&](const Line& line) {
            for (const auto& cell : line) {
                area.insert(cell->CellsNearby().begin(), cell->CellsNearby().end());
            }
        };
        widenArea(lines[seed]);
        // An absorbed line widens the area, which can bring a line passed over earlier within
        // reach, so passes repeat until one absorbs nothing.
        for (bool hasGrown = true; std::exchange(hasGrown, false);) {
            for (std::size_t i = seed + 1; i < lines.size(); ++i) {
                if (!isAbsorbed[i] &&
                    std::ranges::any_of(lines[i], [&](const auto& cell) { return area.contains(cell); })) {
                    isAbsorbed[i] = true;
                    hasGrown = true;
                    // Appending leaves the seed's own source in front. A cell shared by two lines
                    // is kept twice and counts twice in the size.
                    lines[seed].insert(lines[seed].end(), lines[i].begin(), lines[i].end());
                    widenArea(lines[i]);
                }
            }
        }
        groups.push_back(lines[seed]);
    }
    SortLongestFirst(groups);
    return groups;
}

void GravityWavePlanner::OrderGroups(const std::vector<Line>& lines, const std::vector<Line>& groups) {
    int baseOrder = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const CellSet group(groups[i].begin(), groups[i].end());
        std::optional<std::size_t> length;
        for (const Line& line : lines) {
            if (!group.contains(line.front())) {
                continue;
            }
            // Only lines as long as the first match start a spread; the first other size ends the
            // search.
            if (length && line.size() != *length) {
                break;
            }
            length = line.size();
            Spread(line.front(), baseOrder);
        }

        // Groups of one size play side by side.
        if (i + 1 < groups.size() && groups[i + 1].size() != groups[i].size()) {
            // The last group of one size sets where the next size starts. For sizes 6, 6 and 4,
            // the first two start at 0, and if the second ends at order 5, the third starts at 5.
            baseOrder = 0;
            for (const auto& cell : groups[i]) {
                const int* order = _orders.Find(cell);
                baseOrder = std::max(baseOrder, order ? *order : 0);
            }
        }
    }
}

void GravityWavePlanner::Spread(Ref<CellComponent> source, int baseOrder) {
    for (std::deque<std::pair<Ref<CellComponent>, int>> queue{{source, baseOrder}}; !queue.empty(); queue.pop_front()) {
        const auto [cell, order] = queue.front();
        // Keeping the smaller order also ends loops in the flow. A cell known at 4 and reached
        // again at 3 is lowered and its targets are visited again; reached at 5, it is dropped.
        if (const int* known = _orders.Find(cell); known && *known <= order) {
            continue;
        }
        _orders.Set(cell, order);

        // Where the stream bends, a diagonal would cut the corner.
        const Ref<CellComponent> next = Beside(cell, cell->Gravity());
        const Ref<CellComponent> afterNext = next ? Beside(next, next->Gravity()) : nullptr;
        for (const auto& target : FallingTargets(cell)) {
            // If this cell falls down and the one below it falls right, the cell diagonally down
            // and right is passed over here.
            if (target != afterNext) {
                queue.emplace_back(target, order + 1);
            }
        }
    }
}

void GravityWavePlanner::OrderLeftovers() {
    // A number given late in one pass can help an earlier cell in the next, so passes repeat while
    // they add cells. Starting at -1 allows a first pass with an empty map. Cells that no pass
    // reaches end up in no step.
    for (int before = -1; _orders.Count() > before && _orders.Count() < _grid.CellsCount();) {
        before = _orders.Count();
        for (const auto& cell : _grid.Cells()) {
            OrderFromNeighbours(cell);
        }
    }
}

void GravityWavePlanner::OrderFromNeighbours(const Ref<CellComponent>& cell) {
    for (const auto& target : FallingTargets(cell)) {
        // Numbers travel both ways: a cell at 4 gives an unnumbered target 5, and an unnumbered
        // cell with a target at 4 takes 3. The lookup is repeated because the previous target may
        // just have numbered the cell.
        if (const int* order = _orders.Find(cell)) {
            _orders.TryAdd(target, *order + 1);
        } else if (const int* targetOrder = _orders.Find(target)) {
            _orders.Set(cell, *targetOrder - 1);
        }
    }
    if (_orders.Contains(cell)) {
        return;
    }
    const Direction gravity = cell->Gravity();
    // With no number along the flow, the cell copies the smaller order of its side neighbours with
    // the same gravity, so parallel streams run level.
    for (const Direction side : {DirectionExtensions::Rotate90CW(gravity), DirectionExtensions::Rotate90CCW(gravity)}) {
        const Ref<CellComponent> neighbour = Beside(cell, side);
        const int* order = neighbour && neighbour->Gravity() == gravity ? _orders.Find(neighbour) : nullptr;
        const int* own = _orders.Find(cell);
        if (order && (!own || *order < *own)) {
            _orders.Set(cell, *order);
        }
    }
}

GravityWavePlanner::Line GravityWavePlanner::FallingTargets(const Ref<CellComponent>& cell) const {
    return _gravity.EnumerateFallingDown(cell, true, false);
}

// Null past the board's edge or at a gap in it.
Ref<CellComponent> GravityWavePlanner::Beside(const Ref<CellComponent>& cell, Direction direction) const {
    return _grid.GetCell(cell->GridPosition() + DirectionExtensions::GetOffset(direction));
}

}
