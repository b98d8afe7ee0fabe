/*
 * Answers questions about the running level by finding its grid, then the initialized context of
 * the grid's scene, and then asking that context's container for services. The grid and context
 * found are shared by all callers and looked up again once the board is gone or inactive. Nearly
 * every query treats a missing board or service as an ordinary answer, such as null, false or
 * empty; only asking for the screen position of a cell that does not exist throws. Follow has to
 * be called repeatedly to notice a new board, and WriteLevel then reports the hits it has gathered
 * along with the level's state.
 */
#include "Tools/Playtest/Board.h"

#include "Core/DependencyInjection/SceneContext.h"
#include "Core/InputLock/InputLockSystem.h"
#include "Core/LoadingScreens/LoadingPresenter.h"
#include "Engine/Input/Input.h"
#include "Game/ChainStars/StarsCountForWin.h"
#include "Match3/BoardInput/DragChainInput.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Chain/ChainDragSystem.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Chip/ChipTagsComponent.h"
#include "Match3/ChipTags/ChipTag.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/LevelCompletion/ILevelCompletionRule.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Match3/Matching/MatchSystem.h"
#include "Match3/Requirements/ChipRequirement.h"
#include "Match3/Requirements/IGoalsSystem.h"
#include "Match3/Requirements/LimitationsSystem.h"
#include "Match3/Requirements/MovesRequirement.h"

#include <fmt/format.h>

namespace Kestrane::Playtest {
namespace {

using namespace Match3::Runtime;

// Resolves a service for a grid the caller already holds. The `decltype` gives an empty value of
// the same type that the container would return, so a missing container and a missing service look
// alike to the caller.
template <class T>
auto Find(const GridSystem& grid) {
    const DependencyContainer* container = Board::FindContainer(grid);
    return container ? container->ResolveOptional<T>() : decltype(container->ResolveOptional<T>()){};
}

std::string_view StateName(LevelCompletionState state) {
    switch (state) {
        case LevelCompletionState::NotCompleted: return "NotCompleted";
        case LevelCompletionState::Succeeding: return "Succeeding";
        case LevelCompletionState::Succeeded: return "Succeeded";
        case LevelCompletionState::Failing: return "Failing";
        case LevelCompletionState::Failed: return "Failed";
        case LevelCompletionState::Canceled: return "Canceled";
    }
    // Reached only by a value that matches none of the cases above.
    return "NotCompleted";
}

// Each cell has the same members whatever it holds: without a chip its color is null and its tags
// are an empty array. The color is also null when there is no match system to ask.
void WriteCell(JsonWriter& answer, const CellComponent& cell, const MatchSystem* matchSystem) {
    answer.BeginObject();
    WriteMember(answer, "x", cell.GridPosition().x);
    WriteMember(answer, "y", cell.GridPosition().y);
    WriteMember(answer, "inZone", cell.IsInCurrentActiveRect());
    const Ref<ChipComponent> chip = cell.Chip();
    const ChipTagPtr color = chip && matchSystem ? matchSystem->FindColorChipTag(chip, false) : nullptr;
    answer.Name("color");
    if (color) {
        answer.Value(color->Name());
    } else {
        answer.Null();
    }
    answer.Name("tags");
    answer.BeginArray();
    if (chip) {
        for (const ChipTagPtr& tag : chip->Tags()->Tags()) {
            answer.Value(tag->Name());
        }
    }
    answer.EndArray();
    answer.EndObject();
}

}

const DependencyContainer* Board::FindContainer(const GridSystem& grid) {
    Found& found = Current();
    // Only the remembered grid may use or fill the remembered context. Any other grid gets a fresh
    // search, and the shared entry stays as it was.
    const bool isCurrent = found.grid == &grid;
    if (isCurrent && found.context && found.context->IsInitialized()) {
        return &found.context->Container();
    }
    for (const Ref<SceneContext>& context : SceneManager::FindAll<SceneContext>(Inactive::Include)) {
        // Several scenes may be loaded at once, so the context must belong to the grid's own
        // scene. One that is not initialized yet is passed over and not remembered, so a later
        // call searches again.
        if (context->GetGameObject()->GetScene() == grid.GetGameObject()->GetScene() && context->IsInitialized()) {
            if (isCurrent) {
                found.context = context;
            }
            return &context->Container();
        }
    }
    return nullptr;
}

Ref<GridSystem> Board::FindGrid() {
    Found& found = Current();
    // Leaving a level deactivates its board as the scene unloads, and then destroys it.
    if (!found.grid || !found.grid->GetGameObject()->IsActiveInHierarchy()) {
        // Replacing the whole entry also empties the context, so a new board cannot be answered
        // from the previous board's container. While no board is found, each call searches again.
        found = {.grid = SceneManager::FindFirst<GridSystem>()};
    }
    return found.grid;
}

// One entry serves the static queries and every Board object; it is created on first use.
Board::Found& Board::Current() {
    static Found found;
    return found;
}

// Null covers three cases: no board, a position out of bounds, and a place within bounds for which
// the grid returns no cell.
Ref<CellComponent> Board::FindCell(Vector2Int position) {
    const Ref<GridSystem> grid = FindGrid();
    return grid && grid->IsInBounds(position) ? grid->GetCell(position) : nullptr;
}

Vector2 Board::ScreenPositionOf(Vector2Int position) {
    const Ref<CellComponent> cell = FindCell(position);
    if (!cell) {
        throw PlaytestError(fmt::format("The board has no cell at {},{}.", position.x, position.y));
    }
    return Input::ScreenPositionOf(*cell->GetGameObject());
}

// A finished level is tested first and answers true even under the loading screen or an input
// lock, so that a caller waiting for its turn is released when the level ends. Succeeding and
// Failing are not finished yet and go on through the other checks.
bool Board::IsWaitingForChain() {
    const Ref<GridSystem> grid = FindGrid();
    if (!grid) {
        return false;
    }
    if (const Ref<ILevelCompletionRule> rule = Find<ILevelCompletionRule>(*grid)) {
        if (const LevelCompletionState state = rule->GetState();
            state == LevelCompletionState::Succeeded || state == LevelCompletionState::Failed) {
            return true;
        }
    }
    // A board under the loading screen, or while the input is held for something else, takes no finger.
    const Ref<LoadingPresenter> loading = SceneManager::FindFirst<LoadingPresenter>(Inactive::Include);
    const Ref<InputLockSystem> inputLock = SceneManager::FindFirst<InputLockSystem>(Inactive::Include);
    // A missing presenter or lock system does not hold the board back, whereas a missing
    // stabilization or input service below means that it is not ready.
    if ((loading && loading->IsScreenUp()) || (inputLock && inputLock->IsLocked())) {
        return false;
    }
    const Ref<FieldStabilizationSystem> stabilization = Find<FieldStabilizationSystem>(*grid);
    const Ref<DragChainInput> input = Find<DragChainInput>(*grid);
    return stabilization && input && stabilization->IsFieldStable() && input->IsTakingChains();
}

// Asks only whether the field is stable, so it can be true while IsWaitingForChain is false, for
// instance under the loading screen.
bool Board::IsAtRest() {
    const Ref<FieldStabilizationSystem> stabilization = FindService<FieldStabilizationSystem>();
    return stabilization && stabilization->IsFieldStable();
}

LevelCompletionState Board::CompletionState() {
    const Ref<ILevelCompletionRule> rule = FindService<ILevelCompletionRule>();
    return rule ? rule->GetState() : LevelCompletionState::NotCompleted;
}

std::optional<int> Board::MovesLeft() {
    const Ref<LimitationsSystem> limitations = FindService<LimitationsSystem>();
    const auto moves = limitations ? limitations->FindLimitation<MovesLimitationBase::Instance>() : nullptr;
    // An overdrawn count is reported as 0, which stays distinct from the empty result for no
    // limit.
    return moves ? std::optional(std::max(0, moves->RemainingMoves())) : std::nullopt;
}

// Cheap to call often: it does nothing until the grid differs from the one followed. That check
// also keeps the handler from being added again on each call for the same board. When the level is
// left, the grid becomes empty and the old hits and match system are dropped.
void Board::Follow() {
    const Ref<GridSystem> grid = FindGrid();
    if (grid == _followedGrid) {
        return;
    }
    _followedGrid = grid;
    // Found once here rather than at each chain: finding walks every scene, inside the frame being timed.
    _followedMatchSystem = grid ? Find<MatchSystem>(*grid) : nullptr;
    _lastHits.clear();
    if (const Ref<ChainDragSystem> chains = grid ? Find<ChainDragSystem>(*grid) : nullptr) {
        chains->ChainDragSucceedReaching += {this, &Board::OnChainAccepted};
    }
}

// Replaces the previous chain's hits rather than adding to them. Without a match system the list
// stays empty.
void Board::OnChainAccepted(const std::vector<Ref<CellComponent>>& chain, const InvocationHandle& /*handle*/) {
    _lastHits.clear();
    if (!_followedMatchSystem) {
        return;
    }
    for (const Ref<CellComponent>& cell : _followedMatchSystem->ListHits(chain).Keys()) {
        // Positions are stored by value, so the list does not depend on what later becomes of the
        // cells.
        _lastHits.push_back(cell->GridPosition());
    }
}

// Needs an object already open in the writer, because it starts with a member name. Each name must
// be followed by exactly one value, which is why absent data is written as null instead of being
// skipped.
void Board::WriteLevel(JsonWriter& answer) {
    answer.Name("level");
    const Ref<GridSystem> grid = FindGrid();
    if (!grid) {
        answer.Null();
        return;
    }
    answer.BeginObject();

    answer.Name("index");
    const auto levels = Find<ICurrentLevelInfoProvider>(*grid);
    const auto info = levels ? levels->GetCurrentLevelInfo() : nullptr;
    if (info) {
        answer.Value(info->Index());
    } else {
        answer.Null();
    }

    WriteMember(answer, "state", StateName(CompletionState()));

    answer.Name("movesLeft");
    if (const std::optional<int> moves = MovesLeft()) {
        answer.Value(*moves);
    } else {
        answer.Null();
    }

    // The stars that the level has earned so far, as the game keeps them for it.
    answer.Name("stars");
    if (const Ref<Game::Runtime::StarsCountForWin> stars =
            SceneManager::FindFirst<Game::Runtime::StarsCountForWin>(Inactive::Include)) {
        answer.Value(stars->StarsCount());
    } else {
        answer.Null();
    }

    answer.Name("goals");
    answer.BeginArray();
    if (const Ref<IGoalsSystem> goals = Find<IGoalsSystem>(*grid)) {
        for (const auto& goal : goals->Goals()) {
            answer.BeginObject();
            // The two casts are independent: the first finds the tag, the second the numbers. A
            // goal that is not counted is written as 0 of 0, and one without a chip tag has a null
            // tag.
            const auto* chipGoal = dynamic_cast<const ChipRequirement::Instance*>(goal.get());
            answer.Name("tag");
            if (chipGoal && chipGoal->RequiredChipTag()) {
                answer.Value(chipGoal->RequiredChipTag()->Name());
            } else {
                answer.Null();
            }
            const auto* counted = dynamic_cast<const CountedRequirement::Instance*>(goal.get());
            WriteMember(answer, "count", counted ? counted->Counter() : 0);
            WriteMember(answer, "required", counted ? counted->RequiredCount() : 0);
            WriteMember(answer, "open", goal->IsEnabled());
            answer.EndObject();
        }
    }
    answer.EndArray();

    // Resolved once for all the cells; if it is missing, the cells are still written, with null
    // colors.
    const Ref<MatchSystem> matchSystem = Find<MatchSystem>(*grid);
    answer.Name("cells");
    answer.BeginArray();
    for (const Ref<CellComponent>& cell : grid->Cells()) {
        WriteCell(answer, *cell, matchSystem.Get());
    }
    answer.EndArray();

    answer.Name("lastHits");
    answer.BeginArray();
    // Each hit is a pair, so a cell at column 2 and row 5 becomes [2,5]. The array is empty until
    // Follow has attached to a board and a chain has been accepted.
    for (const Vector2Int& position : _lastHits) {
        answer.BeginArray();
        answer.Value(position.x);
        answer.Value(position.y);
        answer.EndArray();
    }
    answer.EndArray();
    answer.EndObject();
}

}
