#pragma once

#include "Core/Invocation/IDeferredInvocationHandle.h"
#include "Tools/Playtest/Answer.h"
#include "Tools/Playtest/Session.h"

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}
namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}

namespace Kestrane::Playtest {

using Match3::Runtime::CellComponent;
using Match3::Runtime::GridSystem;

/// What a player sees of the running level, read from the board's own objects.
class Board {
public:
    /// The board of the running level, if one has been built.
    static Ref<GridSystem> FindGrid();
    static Ref<CellComponent> FindCell(Vector2Int position);
    /// Where a finger lands on that cell. Throws `PlaytestError` if there is no such cell.
    static Vector2 ScreenPositionOf(Vector2Int position);

    /// The board takes a chain, or the level has been won or lost.
    static bool IsWaitingForChain();
    /// A board is built, and its level is neither won nor lost, nor on its way to either.
    static bool IsLevelRunning();
    /// The state's "level" member: null outside a level.
    void WriteLevel(JsonWriter& answer);

    /// Remembers the cells that each accepted chain hits, from the moment a board is built.
    void Follow();

private:
    void OnChainAccepted(const std::vector<Ref<CellComponent>>& chain, const Core::Runtime::InvocationHandle& handle);

    Ref<GridSystem> _followedGrid;
    std::vector<Vector2Int> _lastHits;
};

}
