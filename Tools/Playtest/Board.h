#pragma once

#include "Core/DependencyInjection/DependencyContainer.h"
#include "Core/Invocation/IDeferredInvocationHandle.h"
#include "Match3/LevelCompletion/ILevelCompletionRule.h"
#include "Tools/Playtest/Answer.h"
#include "Tools/Playtest/Session.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {
class SceneContext;
}
namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}
namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}
namespace Kestrane::Match3::Runtime::inline Matching {
class MatchSystem;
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
    /// Nothing on the board moves, falls or flies.
    static bool IsAtRest();
    /// `NotCompleted` outside a level too.
    static Match3::Runtime::LevelCompletionState CompletionState();
    /// Empty outside a level, or for a level without a moves limit.
    static std::optional<int> MovesLeft();

    /// A service of the board's own scene, as its context hands it out; empty outside a level.
    template <class T>
    static auto FindService() {
        const Ref<GridSystem> grid = FindGrid();
        const DependencyContainer* container = grid ? FindContainer(*grid) : nullptr;
        return container ? container->ResolveOptional<T>() : decltype(container->ResolveOptional<T>()){};
    }
    static const DependencyContainer* FindContainer(const GridSystem& grid);
    /// The state's "level" member: null outside a level.
    void WriteLevel(JsonWriter& answer);

    /// Remembers the cells that each accepted chain hits, from the moment a board is built.
    void Follow();

private:
    /// The running level's board and its scene's context, looked up once for each level: a lookup walks every scene,
    /// and the tool asks between any two frames.
    struct Found {
        Ref<GridSystem> grid;
        Ref<SceneContext> context;
    };
    static Found& Current();

    void OnChainAccepted(const std::vector<Ref<CellComponent>>& chain, const Core::Runtime::InvocationHandle& handle);

    Ref<GridSystem> _followedGrid;
    Ref<Match3::Runtime::MatchSystem> _followedMatchSystem;
    std::vector<Vector2Int> _lastHits;
};

}
