/*
 * Turns matches on the board into actions that can be weighed and replayed as drags. The provider
 * searches for matches and wraps each in an action, with dependencies injected through the
 * instantiator. An action's weight comes from scheduling the match's impacts for a moment, while
 * Execute feeds the match's cells to the same drag input that handles swipes.
 */
#include "Match3/Chain/ChipChainMatchPlayerAction.h"

#include "Core/General/DataCache.h"
#include "Match3/BoardInput/DragChainInput.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Impacting/Impact.h"
#include "Match3/Matching/MatchSystem.h"
#include "Match3/PlayerActions/ImpactWeights.h"

namespace Kestrane::Match3::Runtime::inline Chain {

namespace {

/// Between the replayed steps of a drag.
constexpr float AnimationDelay = 0.25F;

}

KESTRANE_TYPE(ChipChainMatchPlayerAction, BaseChipPlayerAction, IInjectable);
KESTRANE_TYPE(ChipChainMatchPlayerActionProvider, BaseChipPlayerActionProvider<ChipChainMatchPlayerAction>);

void ChipChainMatchPlayerAction::InjectDependencies(DependencyContainer& container) {
    _dragChainInput = container.Resolve<DragChainInput>();
    _matchSystem = container.Resolve<MatchSystem>();
    _impactWeightSystem = container.Resolve<ImpactWeightSystem>();
    _grid = container.Resolve<GridSystem>();
}

float ChipChainMatchPlayerAction::CalculateWeightInternal() {
    // The board is weighed as if the match's hits were under way, and then left as it was.
    const std::vector<std::shared_ptr<Impact>> impacts = _matchSystem->ScheduleMatchImpact(*_match);
    // The weight has to be read between scheduling and cancelling, since the impacts count only
    // while they are pending. Returning without the cancellation would leave them on the board and
    // distort the next action's weight.
    const float weight = _impactWeightSystem->CalculateWeight();
    for (const std::shared_ptr<Impact>& impact : impacts) {
        impact->Cancel();
    }
    return weight;
}

Routine ChipChainMatchPlayerAction::Execute() {
    // Whoever started the replay may let go of the action before it ends.
    const auto self = Shared(this);
    // The cells are gathered before the first wait, so the replay follows one fixed list.
    // Positions without a cell are skipped, and the next cell found takes their place in the
    // order.
    std::vector<Ref<CellComponent>> cells;
    for (const Vector2Int& position : _match->Positions()) {
        if (const Ref<CellComponent> cell = _grid->GetCell(position, true)) {
            cells.push_back(cell);
        }
    }
    for (std::size_t index = 0; index < cells.size(); ++index) {
        // The first cell opens the swipe and the rest extend it. Three cells are touched at 0,
        // 0.25 and 0.5 seconds, and the swipe completes at 0.75, because the wait also follows the
        // last cell.
        if (index == 0) {
            _dragChainInput->StartCellSwipe(cells[index]->Presenter());
        } else {
            _dragChainInput->ContinueCellSwipe(cells[index]->Presenter());
        }
        co_await WaitForSeconds(AnimationDelay);
    }
    _dragChainInput->CompleteCellSwipe();
}

void ChipChainMatchPlayerActionProvider::InjectDependencies(DependencyContainer& container) {
    BaseChipPlayerActionProvider::InjectDependencies(container);
    _matchSystem = container.Resolve<MatchSystem>();
}

bool ChipChainMatchPlayerActionProvider::HasPlayerActions() const {
    return _matchSystem->HasMatches();
}

void ChipChainMatchPlayerActionProvider::CollectPlayerActions(DataCache& dataCache,
                                                              std::vector<PlayerActionPtr>& playerActions) {
    constexpr int MaxActions = 5;
    // The search's list is reused by the next one, so the actions take their matches now.
    const std::shared_ptr<std::vector<MatchPtr>> matches = _matchSystem->FindMatches(dataCache, MaxActions);
    for (const MatchPtr& match : *matches) {
        // Actions are appended, so whatever the caller's list already holds stays in it.
        playerActions.push_back(
            GetInstantiator().InstantiateObject(std::make_shared<ChipChainMatchPlayerAction>(match)));
    }
}

}
