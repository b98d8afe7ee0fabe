#pragma once

#include "Core/Core.h"
#include "Core/Invocation/IDeferredInvocationHandle.h"
#include "Match3/Chip/ChipMovementType.h"
#include "Match3/Directions/Direction.h"
#include "Match3/FieldStabilization/IFieldDestabilizer.h"
#include "Match3/Gravity/FallingPaths.h"

namespace Kestrane::Core::Runtime::inline General {
class ICustomRandom;
}
namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}
namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline FieldStabilization {
class FieldStabilizationSystem;
}
namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}
namespace Kestrane::Match3::Runtime::inline Teleportation {
class Teleport;
}

namespace Kestrane::Match3::Runtime::inline Gravity {

/// Moves chips into empty cells, in one pass late in each frame over the cells that the board's events have queued. A
/// chip keeps one movement for its whole fall, however many cells that spans. It does nothing until it is enabled.
class GravitySystem final : public BaseBehaviour,
                            public virtual IFieldDestabilizer,
                            public virtual IInjectable,
                            public virtual IDisposable {
public:
    using Cells = FallingPaths::Cells;

    static void Describe(Type<GravitySystem>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override;

    bool IsStable() const override { return _cellsToProcess.empty(); }
    std::string GetDebugStateDescription() const override { return {}; }

    /// Throws `ArgumentError` for a second one into the same cell.
    void RegisterTeleport(Ref<Teleport> teleport);
    std::vector<Ref<Teleport>> Teleports() const { return _teleports; }

    bool HasFallingChips() const { return !_fallingChips.empty(); }
    /// The chip that has just left the cell which `chip` now has, and is falling ahead of it.
    Ref<ChipComponent> FindPreviousFallingChip(Ref<ChipComponent> chip) const;

    // The cells along the paths of falling; see `FallingPaths`. A barrier is a chip that cannot fall.
    Cells EnumerateDownstream(Ref<CellComponent> startCell, bool checkSides, bool acceptEmpty,
                              bool checkBarriers) const;
    Cells EnumerateFallingDown(Ref<CellComponent> cellFrom, bool acceptEmpty, bool checkBarriers) const {
        return _paths.FindNextCells(cellFrom, acceptEmpty, checkBarriers);
    }
    Cells EnumerateUpstream(Ref<CellComponent> startCell, bool checkSides, std::optional<int> count, bool checkBarriers,
                            bool includingStart) const;

private:
    struct FallingChip {
        Ref<CellComponent> cellFrom;
        Ref<ChipComponent> chip;
        /// Gravity's hold on the end of the chip's movement.
        InvocationHandle movingEndHandle;
    };

    /// What one pass knows of a cell.
    struct PassNote {
        bool isProcessed = false;
        /// The cells that it has let go first.
        Cells waitsFor;
        std::optional<bool> hasUpstream;
        std::optional<bool> hasUpstreamWithSides;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    PassNote& NoteOf(Ref<CellComponent> cell);
    bool AddToProcessing(Ref<CellComponent> cell);
    /// Queues a cell that exists and is empty and at rest.
    bool TryAddEmptyCell(Ref<CellComponent> cell);
    bool TryAddEmptySides(Ref<CellComponent> cell);
    void CheckCell(Ref<CellComponent> cell);

    void RunPass();
    /// Leaves the cell queued while it waits for another.
    void ProcessCell(Ref<CellComponent> cell);
    bool TryWaitFor(Ref<CellComponent> cell, Ref<CellComponent> other);
    bool IsWaitingFor(Ref<CellComponent> cell, Ref<CellComponent> other);
    bool ProcessSideCandidates(Ref<CellComponent> cell, Cells& candidates);
    bool HasUpstream(Ref<CellComponent> cell, bool checkSides);
    bool FindChipUpstream(Ref<CellComponent> cell, bool checkSides) const;
    bool HasActivityInDownstream(Ref<CellComponent> cell);
    bool IsSteady(Ref<CellComponent> cell);
    bool IsSteadyAlong(Ref<CellComponent> cell, Direction firstStep, Direction direction);

    void FallChip(Ref<ChipComponent> chip, Ref<CellComponent> cell);
    FallingChip* FindRecord(Ref<ChipComponent> chip);
    void ReleaseLandedChips();

    void OnChipChanged(Ref<CellComponent> cell, Ref<ChipComponent> /*previous*/) { CheckCell(cell); }
    void OnChipGenerated(Ref<CellComponent> cell);
    void OnChipMovingStarted(Ref<ChipComponent> chip, const InvocationHandle& movingEndHandle);
    void OnChipStopped(Ref<CellComponent> cell, ChipMovementType type);
    void OnCellChipMovingFinished(Ref<CellComponent> cell);

    bool _enableSideFalling = true;

    Ref<GridSystem> _grid;
    Ref<FieldStabilizationSystem> _fieldStabilizationSystem;
    Ref<ICustomRandom> _random;
    std::shared_ptr<Instantiator> _instantiator;

    FallingPaths _paths;
    std::vector<Ref<Teleport>> _teleports;
    Cells _watchedCells;
    /// A stack, with each cell at most once.
    Cells _cellsToProcess;
    /// By grid index.
    std::vector<PassNote> _notes;
    std::vector<FallingChip> _fallingChips;
    /// Whose chip may fall into the cell being processed.
    Cells _candidateCells;
    /// The upstream answers are kept only while a pass runs.
    bool _isUpstreamCachingEnabled = false;
    /// Their activity has stopped a side fall, which is tried again when their chip comes to rest.
    Cells _downstreamBlockingCells;
};

}
