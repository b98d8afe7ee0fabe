#pragma once

#include "Match3/Cell/CellComponent.h"
#include "Match3/Levels/ILevelBuildStage.h"

namespace Kestrane::Core::Runtime::inline Notifiers {
class DisposeNotifier;
}

namespace Kestrane::Core::Runtime::inline Synchronization {
class State;
}

namespace Kestrane::Match3::Runtime::inline Levels {
class Level;
class LevelBuilder;
class SynchronizableRoot;
}

namespace Kestrane::Match3::Runtime::inline Grid {

class GridZoneSystem;

/// The board: a rectangle of cells and holes. (0, 0) is at the bottom left, and lists run row by row from there.
class GridSystem final : public BaseBehaviour,
                         public virtual ILevelBuildStage,
                         public virtual IInitable,
                         public virtual IDisposable,
                         public virtual IInjectable {
public:
    /// Takes a cell and its distance from the walk's centre.
    using CellProcessor = Action<Ref<CellComponent>, float>;
    using CellPredicate = Delegate<bool(Ref<CellComponent>)>;

    static void Describe(Type<GridSystem>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    LevelBuilderStageOrder StageOrder() const override { return LevelBuilderStageOrder::GridSystem; }
    void Sync(Level& level, State& state) override;
    void OnBuildingLevelSynchronized(Level& level) override;
    void OnLevelBuilt() override;
    void OnLevelSaving(Level& level, State& state) override { Sync(level, state); }
    /// Throws `ContentError` for a position outside the board, or one that is taken.
    void InsertCell(Vector2Int position, Ref<CellComponent> cell);

    int Width() const { return _width; }
    int Height() const { return _height; }
    float CellWidth() const { return _cellWidth; }
    float CellHeight() const { return _cellHeight; }
    Vector2 CellSize() const { return {_cellWidth, _cellHeight}; }
    Ref<DisposeNotifier> GetDisposeNotifier() const { return _disposeNotifier; }

    // Cells. Holes are left out of lists and counts.

    const std::vector<Ref<CellComponent>>& Cells() const { return _existingCells; }
    std::vector<Ref<CellComponent>> CellsInCurrentZone() const;
    std::vector<Ref<CellComponent>> CellsInNextZone() const;
    std::vector<Ref<CellComponent>> CellsInPreviousZone() const;
    int CellsCount() const { return static_cast<int>(_existingCells.size()); }
    int CellsCountInCurrentZone() const;
    void ForEachCell(const Action<Ref<CellComponent>>& action, bool isInCurrentZone) const;
    bool IsInBounds(Vector2Int position) const { return RectInt{0, 0, _width, _height}.Contains(position); }
    bool IsInCurrentZoneBounds(Vector2Int position) const;
    /// Empty at a hole, outside the board, and if asked, outside the current zone.
    Ref<CellComponent> GetCell(Vector2Int position, bool isInCurrentZone = false) const;
    Ref<CellComponent> Item(int x, int y) const { return GetCell({x, y}); }
    /// How many outermost chips of the current zone carry the tag.
    int GetCurrentAmount(const ChipTagPtr& chipTag) const;
    /// The smallest rectangle around all cells.
    RectInt CalculateRealBounds() const;

    static int CalculateIndex(int width, int x, int y) { return x + y * width; }
    int CalculateIndex(int x, int y) const { return CalculateIndex(_width, x, y); }
    Vector2Int CalculateGridPositionFromIndex(int index) const;
    Vector2Int CalculateGridPosition(Ref<CellComponent> cell) const;
    /// `None` unless they are neighbours.
    static Direction GetDirectionBetweenCells(Ref<CellComponent> from, Ref<CellComponent> to);
    /// For the four axes only.
    static Vector2Int GetDirectionOffset(Direction dir);
    /// The number of positions that are at most `radius` straight steps away.
    static int GetCellsAmountInRadius(float radius);

    // Conversions. The centre of cell (0, 0) lies at the grid's object.

    Vector3 GridToWorldF(Vector2 position) const;
    Vector3 GridToWorld(Vector2Int position) const { return GridToWorldF(position); }
    Vector2 WorldToGridF(Vector3 point) const;
    Vector2Int WorldToGrid(Vector3 point) const;
    Rect GridToWorldBounds(const RectInt& rect) const;
    RectInt WorldToGridBounds(const Rect& rect) const;
    /// Covers the rectangle's cells from edge to edge.
    Bounds GetWorldBounds(const RectInt& rect) const;

    // Walks.

    /// A ray from the centre, which is left out. The predicates also see holes, as empty handles.
    void ProcessCellsWithOffset(const CellProcessor& processor, const CellPredicate& validationPredicate,
                                const CellPredicate& stopPredicate, Vector2Int center, Vector2Int offset) const;
    /// A square, with its centre.
    void ProcessCellsWithOffset(const CellProcessor& processor, Vector2Int center, int offset,
                                bool checkOnlyActiveZone) const;
    void ProcessCellsInRadius(const CellProcessor& processor, Vector2Int center, float radius,
                              bool checkOnlyActiveZone) const;
    /// Breadth first over the current zone's positions, holes too, until the processor returns true.
    void ProcessCellsWhileConditionByPositions(const Delegate<bool(Vector2Int)>& processor, Vector2Int center) const;

private:
    class LevelBuildStageSynchronizable;

    std::vector<Ref<CellComponent>> CellsIn(const RectInt& rect) const;
    std::vector<Ref<SynchronizableRoot>> GatherRoots() const;

    float _cellWidth = 0;
    float _cellHeight = 0;

    Ref<Instantiator> _instantiator;
    Ref<LevelBuilder> _levelBuilder;
    Ref<GridZoneSystem> _gridZoneSystem;
    Ref<DisposeNotifier> _disposeNotifier;

    int _width = 0;
    int _height = 0;
    /// By index, with empty handles for holes.
    std::vector<Ref<CellComponent>> _cells;
    std::vector<Ref<CellComponent>> _existingCells;
    /// From reading the layout until the level is built.
    std::vector<Ref<SynchronizableRoot>> _roots;
};

}
