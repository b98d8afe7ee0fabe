/*
 * Answers where chips can fall from and to on a grid whose cells each have their own gravity.
 * BuildTables stores the possible sources of every cell, and the Fill methods and WalkUpstream
 * read them; the downstream methods instead work out each step from the gravity of the cell they
 * are in. Teleports replace or extend the straight way. The tables must be built before sources
 * are asked for, and built again when gravity, teleports or side falling change.
 */
#include "Match3/Gravity/FallingPaths.h"

#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Grid/GridSystem.h"

namespace Kestrane::Match3::Runtime::inline Gravity {
namespace {

using Dir = DirectionExtensions;

/// The neighbour in a direction; a cell without gravity has none.
Ref<CellComponent> NeighbourOf(const CellComponent& cell, Direction direction) {
    return direction == Direction::None ? nullptr : cell.GetCellNearby(direction);
}

bool Contains(const FallingPaths::Cells& cells, const Ref<CellComponent>& cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

/// One step from a cell to another, each axis as -1, 0 or 1.
Vector2Int StepBetween(const CellComponent& from, const CellComponent& to) {
    // This gives a direction and not a distance: (2, 5) to (2, 2) is (0, -1), the same as for the
    // next cell down. Callers must know that the cells are neighbours.
    return glm::clamp(to.GridPosition() - from.GridPosition(), Vector2Int(-1), Vector2Int(1));
}

}

bool FallingPaths::Filter::Passes(const CellComponent& cell) const {
    // The cell's own state is tested first, so a busy cell fails even when it is empty and empty
    // ones are accepted.
    if (!cell.IsStable() && !acceptBusy) {
        return false;
    }
    const Ref<ChipComponent> chip = cell.Chip();
    // A consumed chip counts as no chip at all, whatever it could do before.
    if (!chip || chip->IsConsumed()) {
        return acceptEmpty;
    }
    return chip->CanFall() && (acceptMoving || !chip->IsInMovingState());
}

void FallingPaths::BuildTables() {
    // Old entries are wiped, so building again does not double them.
    _sources.assign(static_cast<std::size_t>(_grid->Width()) * static_cast<std::size_t>(_grid->Height()), {});
    for (const Ref<CellComponent>& target : _grid->Cells()) {
        Sources& sources = _sources[IndexOf(*target)];
        for (const Ref<CellComponent>& neighbour : target->CellsNearby()) {
            if (CanFallStraight(neighbour, target)) {
                sources.straight.push_back(neighbour);
            }
            // The side falling switch is tested here too, so tables built while it is off hold no
            // side sources, even if it is turned on later.
            if (CanFallSideways(neighbour, target)) {
                sources.sides.push_back(neighbour);
            }
        }
    }
}

bool FallingPaths::HasTeleportBetween(Ref<CellComponent> from, Ref<CellComponent> to) const {
    // The map runs from target to source, so each target has one source at most.
    const Ref<CellComponent>* const source = _teleportSources.Find(to);
    return source && *source == from;
}

bool FallingPaths::CanFallStraight(Ref<CellComponent> from, Ref<CellComponent> to) const {
    const Direction gravity = from->Gravity();
    // Cells that pull against each other exchange nothing: Down and Up are refused. None mirrors
    // to None, so two cells without gravity are refused as well, even with a teleport between
    // them.
    if (gravity == Dir::GetMirrored(to->Gravity())) {
        return false;
    }
    return HasTeleportBetween(from, to) ||
           (gravity != Direction::None && StepBetween(*from, *to) == Dir::GetOffset(gravity));
}

bool FallingPaths::CanFallSideways(Ref<CellComponent> from, Ref<CellComponent> to) const {
    const Direction gravity = from->Gravity();
    if (!_isSideFallingEnabled || gravity == Direction::None || gravity == Dir::GetMirrored(to->Gravity())) {
        return false;
    }
    const Vector2Int step = StepBetween(*from, *to);
    // With gravity Down these are the steps (-1, -1) and (1, -1).
    return step == Dir::GetOffset(Dir::Rotate45CW(gravity)) || step == Dir::GetOffset(Dir::Rotate45CCW(gravity));
}

Ref<CellComponent> FallingPaths::FindTeleportExit(Ref<CellComponent> source) const {
    // The map is keyed by target, so finding an exit by its source means a scan. If several
    // targets share a source, the first one found is used.
    for (const auto& [target, teleportSource] : _teleportSources) {
        if (teleportSource == source) {
            return target;
        }
    }
    return nullptr;
}

Ref<CellComponent> FallingPaths::GetDownNeighbor(Ref<CellComponent> cell) const {
    // A teleport wins over the neighbour below.
    if (const Ref<CellComponent> exit = FindTeleportExit(cell)) {
        return exit;
    }
    const Ref<CellComponent> neighbour = NeighbourOf(*cell, cell->Gravity());
    return neighbour && CanFallStraight(cell, neighbour) ? neighbour : nullptr;
}

const FallingPaths::Sources* FallingPaths::SourcesOf(const CellComponent& cell) const {
    const std::size_t index = IndexOf(cell);
    // Before the tables are built they are empty, and every cell gets null, which callers treat as
    // having no sources.
    return index < _sources.size() ? &_sources[index] : nullptr;
}

std::size_t FallingPaths::IndexOf(const CellComponent& cell) const {
    const Vector2Int position = cell.GridPosition();
    return static_cast<std::size_t>(_grid->CalculateIndex(position.x, position.y));
}

void FallingPaths::FillStraightCandidates(Ref<CellComponent> cell, const Filter& filter, Cells& candidates) const {
    const auto offer = [&](const Ref<CellComponent>& candidate) {
        // The list may already hold cells, such as the side sources that WalkUpstream collects
        // first, so a cell found in both ways is kept once. Without checkBarriers the other
        // settings of the filter have no effect.
        if (candidate && !Contains(candidates, candidate) && (!filter.checkBarriers || filter.Passes(*candidate))) {
            candidates.push_back(candidate);
        }
    };
    // The target of a teleport takes chips from its source alone.
    if (const Ref<CellComponent>* const source = _teleportSources.Find(cell)) {
        offer(*source);
    } else if (const Sources* const sources = SourcesOf(*cell)) {
        std::ranges::for_each(sources->straight, offer);
    }
}

void FallingPaths::FillSideCandidates(Ref<CellComponent> cell, const Filter& filter, Cells& candidates) const {
    if (!_isSideFallingEnabled) {
        return;
    }
    if (const Sources* const sources = SourcesOf(*cell)) {
        for (const Ref<CellComponent>& candidate : sources->sides) {
            if (!Contains(candidates, candidate) && (!filter.checkBarriers || filter.Passes(*candidate))) {
                candidates.push_back(candidate);
            }
        }
    }
}

Ref<CellComponent> FallingPaths::TryStep(Ref<CellComponent> from, Direction direction, bool isStraight,
                                         const Filter& filter, std::vector<bool>& visited) const {
    Ref<CellComponent> target = NeighbourOf(*from, direction);
    if (!target) {
        // Where the board ends, a teleport may go on.
        target = FindTeleportExit(from);
        if (!target) {
            return nullptr;
        }
    } else if ((filter.checkBarriers && !filter.Passes(*target)) ||
               !(isStraight ? CanFallStraight(from, target) : CanFallSideways(from, target))) {
        return nullptr;
    }
    const std::size_t index = IndexOf(*target);
    // A cell reached before counts as no step. This is what ends a walk around a ring of cells or
    // teleports.
    if (visited[index]) {
        return nullptr;
    }
    visited[index] = true;
    return target;
}

void FallingPaths::WalkDownstream(Ref<CellComponent> start, bool checkSides, bool acceptEmpty, bool checkBarriers,
                                  const Visitor& visit) const {
    const Filter filter{
        .checkBarriers = checkBarriers, .acceptMoving = true, .acceptEmpty = acceptEmpty, .acceptBusy = true};
    std::vector<bool> visited(static_cast<std::size_t>(_grid->Width() * _grid->Height()));
    visited[IndexOf(*start)] = true;
    Cells order{start};
    // The list is both the queue and the record of the walk: cells are added at the end while next
    // moves through it, so nearer cells are visited before farther ones. The start itself is not
    // passed to visit.
    for (std::size_t next = 0; next < order.size(); ++next) {
        // A copy, since push_back may move the list's contents.
        const Ref<CellComponent> from = order[next];
        const Direction gravity = from->Gravity();
        if (const Ref<CellComponent> target = TryStep(from, gravity, true, filter, visited)) {
            // A visitor that returns false ends the whole walk, not just this branch.
            if (!visit(target)) {
                return;
            }
            order.push_back(target);
            // The sides are tried only where the straight step gave nothing, as a chip slides
            // aside only when it cannot go on.
            continue;
        }
        if (!checkSides || !_isSideFallingEnabled || gravity == Direction::None) {
            continue;
        }
        for (const Direction side : {Dir::Rotate45CW(gravity), Dir::Rotate45CCW(gravity)}) {
            if (const Ref<CellComponent> target = TryStep(from, side, false, filter, visited)) {
                if (!visit(target)) {
                    return;
                }
                order.push_back(target);
            }
        }
    }
}

void FallingPaths::WalkUpstream(Ref<CellComponent> start, bool checkSides, bool checkBarriers, bool includingStart,
                                const Visitor& visit) const {
    // Only a chip that cannot fall stops the walk.
    const Filter filter{.checkBarriers = checkBarriers, .acceptMoving = true, .acceptEmpty = true, .acceptBusy = true};
    std::vector<bool> visited(static_cast<std::size_t>(_grid->Width() * _grid->Height()));
    Cells stack{start};
    Cells sources;
    while (!stack.empty()) {
        const Ref<CellComponent> cell = stack.back();
        stack.pop_back();
        const std::size_t index = IndexOf(*cell);
        // Cells are marked when taken from the stack and not when pushed, so one with several
        // targets may be on it more than once.
        if (visited[index]) {
            continue;
        }
        visited[index] = true;
        if ((cell != start || includingStart) && !visit(cell)) {
            return;
        }
        // Pushed last, the straight sources are explored first.
        sources.clear();
        if (checkSides) {
            FillSideCandidates(cell, filter, sources);
        }
        FillStraightCandidates(cell, filter, sources);
        // With side sources A and B and a straight source C, the stack ends in A, B, C. C and
        // everything above it is walked first, then B, then A.
        stack.insert(stack.end(), sources.begin(), sources.end());
    }
}

FallingPaths::Cells FallingPaths::FindNextCells(Ref<CellComponent> from, bool acceptEmpty, bool checkBarriers) const {
    const Filter filter{
        .checkBarriers = checkBarriers, .acceptMoving = true, .acceptEmpty = acceptEmpty, .acceptBusy = true};
    std::vector<bool> visited(static_cast<std::size_t>(_grid->Width() * _grid->Height()));
    // Marking the start keeps it out of the result, and sharing the marks between the steps below
    // returns each cell once.
    visited[IndexOf(*from)] = true;
    Cells next;
    const Direction gravity = from->Gravity();
    // Tried even without gravity, since a teleport may still lead on from such a cell.
    if (const Ref<CellComponent> target = TryStep(from, gravity, true, filter, visited)) {
        next.push_back(target);
    }
    if (gravity == Direction::None) {
        return next;
    }
    // Unlike in WalkDownstream, the sides are tried even when the straight step succeeded, so up
    // to three cells are returned, the straight one first.
    for (const Direction side : {Dir::Rotate45CW(gravity), Dir::Rotate45CCW(gravity)}) {
        if (const Ref<CellComponent> target = TryStep(from, side, false, filter, visited)) {
            next.push_back(target);
        }
    }
    return next;
}

}
