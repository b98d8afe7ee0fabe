/*
 * Holds the board's cells and answers questions about them by grid position, zone, radius and
 * world position. Sync reads or writes the board's size and roots; the roots then get one call
 * when the level is synchronized and another when it is built, after which they are let go. Cells
 * enter through InsertCell, which files them by index in one list and derives a second list
 * without gaps. GetCell reads the first list, while loops over the cells use the second.
 */
#include "Match3/Grid/GridSystem.h"

#include "Core/Notifiers/DisposeNotifier.h"
#include "Core/Synchronization/ISynchronizer.h"
#include "Core/Synchronization/State.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Chip/ChipTagsComponent.h"
#include "Match3/Grid/GridZoneSystem.h"
#include "Match3/Levels/Level.h"
#include "Match3/Levels/LevelBuilder.h"
#include "Match3/Levels/LevelBuilderOriginsFactory.h"
#include "Match3/Levels/LevelRoot.h"
#include "Match3/Levels/SynchronizableRoot.h"

#include <fmt/format.h>

#include <cmath>
#include <deque>
#include <unordered_set>

namespace Kestrane::Match3::Runtime::inline Grid {

// Lives for a single GridSystem::Sync call, so it can hold the grid and the level by reference.
class GridSystem::LevelBuildStageSynchronizable final : public ISynchronizable {
public:
    LevelBuildStageSynchronizable(GridSystem& grid, const Level& level) : _grid(grid), _level(level) {}

    void Sync(State& state) override {
        state.SyncInt("width", _grid._width);
        state.SyncInt("height", _grid._height);
        // Every position of the board must have an index that an int holds, before any root places a cell.
        if (static_cast<std::int64_t>(_grid._width) * _grid._height > std::numeric_limits<int>::max()) {
            throw ContentError(fmt::format("Level '{}': its {}x{} board has too many positions to index", _level.Name(),
                                           _grid._width, _grid._height));
        }

        // Saving writes what is gathered here; loading replaces it.
        std::vector<std::shared_ptr<SynchronizableRoot>> roots;
        for (const auto& root : _grid.GatherRoots()) {
            roots.push_back(root.Lock());
        }
        const auto factory = LevelBuilderOriginsFactory::InstanceBase::ForStage(
            _grid._instantiator,
            std::make_shared<LevelBuilderOriginsFactory::Instance<SynchronizableRoot>>(_grid.GetGameObject()));
        state.SyncObjectList("SynchronizableRoots", roots,
                             static_cast<ISynchronizationFactory<SynchronizableRoot>&>(*factory));
        // A null entry is refused before the roots are stored, because OnBuildingLevelSynchronized
        // calls each of them without a check.
        if (std::ranges::find(roots, nullptr) != roots.end()) {
            throw ContentError("The layout has a root of unknown origin");
        }
        _grid._roots.assign(roots.begin(), roots.end());
    }

private:
    GridSystem& _grid;
    const Level& _level;
};

namespace {

void GatherRootsByDepth(const Transform& parent, int depth,
                        OrderedMap<int, std::vector<Ref<SynchronizableRoot>>>& groups) {
    for (const Transform* child : parent.LiveChildren()) {
        if (const auto root = child->GetComponent<SynchronizableRoot>()) {
            groups[depth].push_back(root);
        }
        // The search goes on below a root too, so nested roots are found, one depth further down.
        GatherRootsByDepth(*child, depth + 1, groups);
    }
}

}

KESTRANE_TYPE(GridSystem);

void GridSystem::Describe(Type<GridSystem>& type) {
    type.Is<BaseBehaviour, ILevelBuildStage, IInitable, IDisposable, IInjectable>()
        .Field("_width", &GridSystem::_width)
        .Field("_height", &GridSystem::_height)
        .Field("_cellWidth", &GridSystem::_cellWidth)
        .Field("_cellHeight", &GridSystem::_cellHeight);
}

void GridSystem::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
    _levelBuilder = container.Resolve<LevelBuilder>();
    _gridZoneSystem = container.Resolve<GridZoneSystem>();
    _disposeNotifier = GetComponent<DisposeNotifier>();
}

void GridSystem::Init() {
    _levelBuilder->RegisterBuildStage(this);
}

void GridSystem::Dispose() {
    if (_levelBuilder) {
        _levelBuilder->UnregisterBuildStage(this);
    }
    // A copy keeps the loop valid even if disposing of a cell changes the board's own list.
    const std::vector<Ref<CellComponent>> cells = _existingCells;
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        if (*cell) {
            _instantiator->DisposeGameObject((*cell)->GetGameObject());
        }
    }
    _cells.clear();
    _existingCells.clear();
}

void GridSystem::Sync(Level& level, State& state) {
    LevelBuildStageSynchronizable content(*this, level);
    state.SyncObject("GridSystem", content);
}

std::vector<Ref<SynchronizableRoot>> GridSystem::GatherRoots() const {
    OrderedMap<int, std::vector<Ref<SynchronizableRoot>>> groups;
    GatherRootsByDepth(*GetTransform(), 1, groups);
    std::vector<Ref<SynchronizableRoot>> roots;
    for (auto& [depth, group] : groups) {
        // Order ids count only among roots of the same depth, and equal ids keep the order of the
        // walk through the tree.
        std::ranges::stable_sort(group, {}, [](const auto& root) { return root->OrderId(); });
        roots.insert(roots.end(), group.begin(), group.end());
    }
    return roots;
}

void GridSystem::OnBuildingLevelSynchronized(Level& level) {
    try {
        for (const auto& root : _roots) {
            root->OnBuildingLevelSynchronized();
        }
    } catch (const ContentError& error) {
        // Adds the level's name, which the roots' own messages may lack. Errors of other types
        // pass through unchanged.
        throw ContentError(fmt::format("Level '{}': {}", level.Name(), error.what()));
    }
}

void GridSystem::OnLevelBuilt() {
    // The list is emptied before the calls, so the roots are not kept past the build and a second
    // call finds none. A root that has gone in the meantime is skipped.
    for (const auto& root : std::exchange(_roots, {})) {
        if (root) {
            root->OnLevelBuilt();
        }
    }
    const Vector3 position = _gridZoneSystem->GetWorldCenterOfZone(_gridZoneSystem->AlignmentRect());
    // Moves the whole level root, not just the grid, so the grid must stand below a LevelRoot.
    GetComponentInParent<LevelRoot>()->GetTransform()->SetLocalPosition(position);
}

void GridSystem::InsertCell(Vector2Int position, Ref<CellComponent> cell) {
    if (!IsInBounds(position)) {
        throw ContentError(
            fmt::format("Cell ({}, {}) is outside the {}x{} board", position.x, position.y, _width, _height));
    }
    // A null cell clears its position, so only a real one can clash with what is there.
    if (cell && GetCell(position)) {
        throw ContentError(fmt::format("There are two cells at ({}, {})", position.x, position.y));
    }
    const auto index = static_cast<std::size_t>(CalculateIndex(position.x, position.y));
    // The list grows only as far as the highest index used and does not shrink, so its length may
    // be less than width times height.
    _cells.resize(std::max(_cells.size(), index + 1));
    _cells[index] = cell;
    // Rebuilt in full, so it stays in index order whatever the order in which cells are inserted.
    _existingCells = _cells;
    std::erase_if(_existingCells, [](const Ref<CellComponent>& entry) { return !entry; });

    if (cell) {
        cell->GetGameObject()->SetName(fmt::format("Cell_{}x{}", position.x, position.y));
        // The position is in world coordinates, so it is set before the cell becomes a child of
        // the grid; afterwards it would be taken relative to the grid.
        cell->GetTransform()->SetLocalPosition(GridToWorld(position));
        cell->GetTransform()->SetParent(GetTransform());
    }
}

std::vector<Ref<CellComponent>> GridSystem::CellsIn(const RectInt& rect) const {
    std::vector<Ref<CellComponent>> cells;
    cells.reserve(_existingCells.size());
    std::ranges::copy_if(_existingCells, std::back_inserter(cells),
                         [&](const auto& cell) { return cell->IsInRect(rect); });
    return cells;
}

std::vector<Ref<CellComponent>> GridSystem::CellsInCurrentZone() const {
    return CellsIn(_gridZoneSystem->CurrentActiveZoneRect());
}

std::vector<Ref<CellComponent>> GridSystem::CellsInNextZone() const {
    return CellsIn(_gridZoneSystem->NextActiveZoneRect());
}

std::vector<Ref<CellComponent>> GridSystem::CellsInPreviousZone() const {
    return CellsIn(_gridZoneSystem->PreviousActiveZoneRect());
}

int GridSystem::CellsCountInCurrentZone() const {
    return static_cast<int>(CellsInCurrentZone().size());
}

void GridSystem::ForEachCell(const Action<Ref<CellComponent>>& action, bool isInCurrentZone) const {
    // The conditional yields a new vector in both cases, so the action may insert or remove cells
    // without disturbing the loop.
    for (const auto& cell : isInCurrentZone ? CellsInCurrentZone() : _existingCells) {
        action(cell);
    }
}

bool GridSystem::IsInCurrentZoneBounds(Vector2Int position) const {
    return _gridZoneSystem->CurrentActiveZoneRect().Contains(position);
}

Ref<CellComponent> GridSystem::GetCell(Vector2Int position, bool isInCurrentZone) const {
    // Null can mean a position off the board, one outside the zone when that is asked for, or a
    // gap.
    if (!IsInBounds(position) || (isInCurrentZone && !IsInCurrentZoneBounds(position))) {
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(CalculateIndex(position.x, position.y));
    // Positions past the highest filled index have no entry, though they are within the board.
    return index < _cells.size() ? _cells[index] : nullptr;
}

int GridSystem::GetCurrentAmount(const ChipTagPtr& chipTag) const {
    const RectInt zone = _gridZoneSystem->CurrentActiveZoneRect();
    return static_cast<int>(std::ranges::count_if(_existingCells, [&](const Ref<CellComponent>& cell) {
        // The test for emptiness comes before the chip is used, since an empty cell may have none.
        return cell->IsInRect(zone) && !cell->IsEmpty() && cell->Chip()->Tags()->Has(chipTag);
    }));
}

RectInt GridSystem::CalculateRealBounds() const {
    if (_existingCells.empty()) {
        return {};
    }
    // The minimum starts past the last position and the maximum at the first, so the first cell
    // replaces or matches both.
    Vector2Int min(_width, _height);
    Vector2Int max(0, 0);
    for (const auto& cell : _existingCells) {
        min = glm::min(min, cell->GridPosition());
        max = glm::max(max, cell->GridPosition());
    }
    // Both ends count, hence the + 1: cells from (1, 2) to (4, 6) give a width of 4 and a height
    // of 5.
    return {min.x, min.y, max.x - min.x + 1, max.y - min.y + 1};
}

Vector2Int GridSystem::CalculateGridPositionFromIndex(int index) const {
    if (_width == 0) {
        throw InvalidOperationError("The grid has no width");
    }
    // Indices run row by row: with a width of 9, index 29 gives 29 % 9 = 2 and 29 / 9 = 3, so (2,
    // 3).
    return {index % _width, index / _width};
}

Vector2Int GridSystem::CalculateGridPosition(Ref<CellComponent> cell) const {
    // A cell counts as found only if the board holds that same cell at the position it claims, so
    // a cell of another grid is refused.
    if (!cell || GetCell(cell->GridPosition()) != cell) {
        throw ArgumentError("Cell is not found in the grid");
    }
    return cell->GridPosition();
}

Direction GridSystem::GetDirectionBetweenCells(Ref<CellComponent> from, Ref<CellComponent> to) {
    // Cells that are not listed as nearby give None, even when they lie in a straight line.
    if (!from || !to || std::ranges::find(from->CellsNearby(), to) == from->CellsNearby().end()) {
        return Direction::None;
    }
    return DirectionExtensions::GetDirection(to->GridPosition() - from->GridPosition());
}

Vector2Int GridSystem::GetDirectionOffset(Direction dir) {
    if (dir != Direction::Up && dir != Direction::Down && dir != Direction::Left && dir != Direction::Right) {
        throw ArgumentOutOfRangeError("dir");
    }
    return DirectionExtensions::GetOffset(dir);
}

int GridSystem::GetCellsAmountInRadius(float radius) {
    if (radius < 0) {
        throw ArgumentError("Negative value", "radius");
    }
    // Not a number passes the test above, as each comparison with it is false, so it needs its
    // own.
    if (std::isnan(radius)) {
        throw ArgumentError("Not a number", "radius");
    }
    // Beyond this many steps the count no longer fits an int.
    constexpr float maxSteps = 32767;
    // Fractions up to the next whole step are accepted, since they are rounded down. At 32767
    // steps the count is 2147418113, which still fits.
    if (!(radius < maxSteps + 1)) {
        throw ArgumentError(fmt::format("Too large a radius to count its cells: {}", radius), "radius");
    }
    const int steps = Math::FloorToInt(radius);
    // Counts the cells within that many steps along the axes, a diamond and not a circle: a radius
    // of 2, or 2.9, gives 4 + 9 = 13. No board limits the count.
    return steps * steps + (steps + 1) * (steps + 1);
}

Vector3 GridSystem::GridToWorldF(Vector2 position) const {
    return GetTransform()->TransformPoint({position * CellSize(), 0});
}

Vector2 GridSystem::WorldToGridF(Vector3 point) const {
    return Vector2(GetTransform()->InverseTransformPoint(point)) / CellSize();
}

Vector2Int GridSystem::WorldToGrid(Vector3 point) const {
    const Vector2 position = WorldToGridF(point);
    // Whole coordinates are the centres of cells, so rounding finds the nearest one: 1.4 gives 1
    // and 1.6 gives 2. The result may lie outside the board.
    return {Math::RoundToInt(position.x), Math::RoundToInt(position.y)};
}

Rect GridSystem::GridToWorldBounds(const RectInt& rect) const {
    // A grid position is a cell's centre, so the corner lies half a cell before it. With cells of
    // size 1 and the grid at the origin, a 2x2 rect at (0, 0) runs from -0.5 to 1.5.
    const Vector2 corner = Vector2(GridToWorld(rect.Min())) - CellSize() / 2.0F;
    const Vector2 size = Vector2(rect.Size()) * CellSize();
    return {corner.x, corner.y, size.x, size.y};
}

RectInt GridSystem::WorldToGridBounds(const Rect& rect) const {
    // Adding half a cell moves the corner to the first cell's centre, so rounding does not start
    // from the border between two cells.
    const Vector2Int corner = WorldToGrid({rect.Min() + CellSize() / 2.0F, 0});
    return {corner.x, corner.y, Math::RoundToInt(rect.width / _cellWidth), Math::RoundToInt(rect.height / _cellHeight)};
}

Bounds GridSystem::GetWorldBounds(const RectInt& rect) const {
    // The maximum is one past the last cell, so taking off half a cell gives that cell's outer
    // edge: 2 becomes 1.5 for a rect two cells wide from 0.
    return Bounds::FromCorners(GridToWorldF(Vector2(rect.Min()) - 0.5F), GridToWorldF(Vector2(rect.Max()) - 0.5F));
}

void GridSystem::ProcessCellsWithOffset(const CellProcessor& processor, const CellPredicate& validationPredicate,
                                        const CellPredicate& stopPredicate, Vector2Int center,
                                        Vector2Int offset) const {
    // A zero offset would never leave the center, and the loop below would not end by its bounds.
    if (offset == Vector2Int(0, 0)) {
        return;
    }
    // Starts one offset away, so the center itself is not processed.
    for (Vector2Int position = center + offset; IsInBounds(position); position += offset) {
        // The cell is null at a gap, so both predicates must accept null, and so must the
        // processor if the validation lets it through.
        const Ref<CellComponent> cell = GetCell(position);
        if (validationPredicate(cell)) {
            processor(cell, glm::length(Vector2(position - center)));
        }
        // Tested after processing, so the cell that stops the walk has already had its turn.
        if (stopPredicate(cell)) {
            return;
        }
    }
}

void GridSystem::ProcessCellsWithOffset(const CellProcessor& processor, Vector2Int center, int offset,
                                        bool checkOnlyActiveZone) const {
    // The square is clipped to the board: center (1, 1) with offset 2 on a 9x9 board covers 0 to 3
    // on both axes.
    const Vector2Int min = glm::max(center - offset, 0);
    const Vector2Int max = glm::min(center + offset, Vector2Int(_width, _height) - 1);
    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) {
            if (const Ref<CellComponent> cell = GetCell({x, y}, checkOnlyActiveZone)) {
                processor(cell, glm::length(Vector2(x - center.x, y - center.y)));
            }
        }
    }
}

void GridSystem::ProcessCellsInRadius(const CellProcessor& processor, Vector2Int center, float radius,
                                      bool checkOnlyActiveZone) const {
    const auto processIfNear = [&](Ref<CellComponent> cell, float distance) {
        if (distance <= radius) {
            processor(cell, distance);
        }
    };
    // The square of whole steps holds the full circle, and the distance test trims its corners. A
    // radius of 1.5 keeps the diagonal neighbours at about 1.41, while a radius of 1 drops them.
    ProcessCellsWithOffset(processIfNear, center, Math::FloorToInt(radius), checkOnlyActiveZone);
}

void GridSystem::ProcessCellsWhileConditionByPositions(const Delegate<bool(Vector2Int)>& processor,
                                                       Vector2Int center) const {
    std::unordered_set<Vector2Int> seen{center};
    // Spreads outwards breadth first. The processor runs in the loop's condition, once per
    // position, and ends the walk by returning true. The center is processed even if it lies
    // outside the zone.
    for (std::deque<Vector2Int> queue{center}; !queue.empty() && !processor(queue.front()); queue.pop_front()) {
        for (const Direction direction : {Direction::Down, Direction::Left, Direction::Up, Direction::Right}) {
            const Vector2Int next = queue.front() + DirectionExtensions::GetOffset(direction);
            // A position is marked when it is queued, not when it is processed, so two neighbours
            // cannot queue it twice.
            if (IsInCurrentZoneBounds(next) && seen.insert(next).second) {
                queue.push_back(next);
            }
        }
    }
}

}
