/*
 * Checks chain matches as player moves on real boards: which ones are offered, what they weigh and
 * how they are replayed as drags. BuildWithMoves binds the services, builds the board and then
 * creates the components that use them, so each test calls it first. Finished drags are written to
 * `finished` as text, with the chain's size, the verdict and the time since `startTime`. The last
 * test swipes by hand instead, to see a held chain keep the drag open.
 */
#include "Match3/BoardInput/DragChainInput.h"
#include "Match3/Cell/CellPresenter.h"
#include "Match3/Chain/ChipChainMatchPlayerAction.h"
#include "Match3/Grid/GridAnimator.h"
#include "Match3/Grid/GridPresentersSorter.h"
#include "Match3/Impacting/Impact.h"
#include "Match3/PlayerActions/ImpactWeights.h"
#include "Match3/PlayerActions/PlayerActionCollector.h"
#include "Tests/Match3/BoardFixture.h"

#include <fmt/format.h>

#include <span>

namespace Kestrane::Tests {
namespace {

/// Counts every chip it is asked about.
class CountingChipCriterion final : public Object, public IChipImpactWeightCriterion {
public:
    // With 1 for each chip, a total weight is simply the number of chips that were counted.
    float CalculateImpactWeight(Ref<ChipComponent> /*chip*/) override { return 1; }
};

/// A board whose chain matches are offered as moves, weighed by the impact weights and replayed through the drag input.
class ChainMatchActionTest : public BoardTest {
protected:
    ChainMatchActionTest() {
        // The drag input needs the cells' presenters; asleep, they need nothing of the grid's views.
        WriteContent("Test/Cell.template.json", R"({"name": "Cell", "components": [
            {"type": "CellComponent", "_container": ".", "_presenter": ".",
             "_impactBeginCellProcessType": "Test/Board#ImpactBegun"},
            {"type": "ChipContainerComponent"}, {"type": "CellPresenter", "enabled": false, "_cell": "."}]})");
        WriteContent("Test/Line.template.json", R"({"components": [{"type": "LineRenderer"}]})");
    }

    void BuildWithMoves(const std::vector<std::string>& rows) {
        collector = Bind(std::make_shared<PlayerActionCollector>());
        // The animator and the sorter are spawned inactive: they are there to be bound, not to
        // run.
        Bind(Spawn(R"({"active": false, "components": [{"type": "GridAnimator"}]})")->GetComponent<GridAnimator>());
        Bind(Spawn(R"({"active": false, "components": [{"type": "GridPresentersSorter"}]})")
                 ->GetComponent<GridPresentersSorter>());
        BindSceneComponents<ImpactWeightSystem, CellImpactWeightCalculator, ChipImpactWeightCalculator,
                            DragChainInput>();
        // The board comes before the "Moves" object, whose components work on it and on the
        // services bound above.
        Build(rows);
        const Ref<GameObject> moves = Instantiate(R"({"name": "Moves", "components": [
            {"type": "ImpactWeightSystem"}, {"type": "CellImpactWeightCalculator"}, {"type": "ChipImpactWeightCalculator"},
            {"type": "ChainLineController", "_linePrefab": "Test/Line"},
            {"type": "DragChainInput", "_isDragChainAvailable": "Controls/Controls#Drag", "_chainLineController": "."},
            {"type": "ChipChainMatchPlayerActionProvider"}]})");
        input = moves->GetComponent<DragChainInput>();
        chipWeights = moves->GetComponent<ChipImpactWeightCalculator>();
        // Registered in the MovesSystem order, which runs after the drag input's own finished
        // handler.
        chainDragSystem->AddChainDragFinishedHandler(
            [this](const CellChain& chain, bool isAccepted) {
                finished.push_back(
                    fmt::format("{} {} at {:.2f}", chain.size(), isAccepted, FrameTime::Time() - startTime));
            },
            ChainDragFinishedHandlerOrder::MovesSystem);
        // The field takes a frame to see that the new input is at rest.
        RunFrames();
    }

    std::vector<std::shared_ptr<ChipChainMatchPlayerAction>> CollectMoves() const {
        std::vector<std::shared_ptr<ChipChainMatchPlayerAction>> actions;
        collector->CollectPlayerActions(actions);
        return actions;
    }

    // Adds up the hits still waiting in the cells, which lets a test see whether weighing a move
    // left something behind.
    std::size_t ScheduledImpacts() const {
        std::size_t count = 0;
        for (const Ref<CellComponent>& cell : grid->Cells()) {
            count += cell->ScheduledImpacts().size();
        }
        return count;
    }

    /// A match over these positions, in this order.
    MatchPtr MatchOf(const std::vector<Vector2Int>& positions) {
        const auto match = std::make_shared<MatchCommon>(positions.front(), 0);
        GetInstantiator().InstantiateObject(match);
        for (const Vector2Int& position : std::span(positions).subspan(1)) {
            match->AddPosition(position);
        }
        return match;
    }

    std::shared_ptr<PlayerActionCollector> collector;
    Ref<DragChainInput> input;
    Ref<ChipImpactWeightCalculator> chipWeights;
    std::vector<std::string> finished;
    // Set by the replay test just before a move starts. The other tests leave it at 0 and do not
    // look at the times.
    double startTime = 0;
};

TEST_F(ChainMatchActionTest, TheBoardsMatchesAreOfferedAsMovesThatWeighNothingAndLeaveNoHitsBehind) {
    // The first row is the upper one, so the pairs are R at (0, 1) and (1, 1), and B at (1, 0) and
    // (2, 0).
    BuildWithMoves({"RRG", "GBB"});
    const auto counting = std::make_shared<CountingChipCriterion>();
    chipWeights->RegisterCriterion(counting.get());
    EXPECT_TRUE(collector->HasPlayerActions<BaseChipPlayerAction>());

    const auto moves = CollectMoves();
    std::vector<std::string> matches;
    for (const auto& move : moves) {
        matches.push_back(move->GetMatch()->ToString());
        // Only a hit that has begun consumes a chip, so a board at rest weighs nothing.
        EXPECT_EQ(move->Weight(), 0);
        // Checked after each weighing, because a hit left over from one move could change the
        // weight of the next or keep the board busy.
        EXPECT_EQ(ScheduledImpacts(), 0);
    }
    // The search starts at every chip, so each pair is found from both ends.
    EXPECT_THAT(matches, testing::ElementsAre("Match [(1, 0)] [(2, 0)]", "Match [(2, 0)] [(1, 0)]",
                                              "Match [(0, 1)] [(1, 1)]", "Match [(1, 1)] [(0, 1)]"));
    EXPECT_TRUE(IsBoardFree());

    // A chip that a hit has reached counts while it is still in its cell.
    std::vector<float> weights;
    for (const Vector2Int& position : {Vector2Int(0, 1), Vector2Int(1, 1)}) {
        CellAt(position.x, position.y)->Chip()->Impacting +=
            [&](Ref<ChipComponent> /*chip*/, const std::shared_ptr<ImpactType>& /*type*/) {
                // Weighs from inside the event, at the moment when the chip has been reached but
                // has not yet left its cell. The two results are 1 and 1, not 1 and 2, so the
                // first chip is no longer counted when the second is hit.
                weights.push_back(Resolve<ImpactWeightSystem>()->CalculateWeight());
            };
    }
    chainDragSystem->TryConsumeChain(ChainOf({{0, 1}, {1, 1}}));
    RunSeconds(0.5);
    EXPECT_EQ(weights, (std::vector<float>{1, 1}));
}

TEST_F(ChainMatchActionTest, ABoardWithoutMatchesOffersNoMove) {
    // Four different chips leave no pair to link, and the quick query and the collected list must
    // agree on that.
    BuildWithMoves({"RG", "BY"});
    EXPECT_FALSE(collector->HasPlayerActions<BaseChipPlayerAction>());
    EXPECT_TRUE(CollectMoves().empty());
}

TEST_F(ChainMatchActionTest, AMoveIsReplayedAsADragWithAQuarterSecondForEachCell) {
    BuildWithMoves({"RRR", "GBY"});
    struct Case {
        std::vector<Vector2Int> positions;
        std::string finished;
        std::string picture;
    };
    // One cell takes 1 × 0.25 s and is refused, so the row stays "RRR". Two cells take 2 × 0.25 =
    // 0.50 s and are accepted, which empties the two left cells. The cases share one board, so the
    // refused one has to come first.
    const std::vector<Case> cases{{{{0, 1}}, "1 false at 0.25", "RRR"}, {{{0, 1}, {1, 1}}, "2 true at 0.50", "..R"}};
    for (const Case& test : cases) {
        // The wait below ends as soon as this list has an entry, so one left from the previous
        // case would end it at once.
        finished.clear();
        const auto match = std::make_shared<MatchCommon>(test.positions.front(), 0);
        GetInstantiator().InstantiateObject(match);
        // The match was created with its first position, so the loop starts at the second; for the
        // one-cell case it adds nothing.
        for (const Vector2Int& position : std::span(test.positions).subspan(1)) {
            match->AddPosition(position);
        }
        const auto move = GetInstantiator().InstantiateObject(std::make_shared<ChipChainMatchPlayerAction>(match));
        startTime = FrameTime::Time();
        input->StartRoutine(move->Execute());
        // No frame has run since StartRoutine, so the drag must open in the routine's first step.
        EXPECT_TRUE(input->IsInDrag());
        ASSERT_TRUE(RunUntil([this] { return !finished.empty(); }, 1));
        EXPECT_EQ(finished, std::vector<std::string>{test.finished});
        EXPECT_FALSE(input->IsInDrag());
        // Gives the accepted chips time to go before the top row is read.
        RunSeconds(1);
        EXPECT_EQ(Picture().front(), test.picture);
    }
}

TEST_F(ChainMatchActionTest, TheDragStaysOpenWhileAListenerHoldsTheAcceptedChain) {
    BuildWithMoves({"RRR", "GBY"});
    InvocationHandle held;
    // Stores the lock outside the listener, so the accepted chain stays pending after the listener
    // returns.
    chainDragSystem->ChainDragSucceedReaching +=
        [&](const CellChain& /*chain*/, const InvocationHandle& handle) { held = handle->Lock(); };
    input->StartCellSwipe(CellAt(0, 1)->Presenter());
    input->ContinueCellSwipe(CellAt(1, 1)->Presenter());
    input->CompleteCellSwipe();
    // Time alone must not finish the drag: after half a second it is still open and the row is
    // untouched.
    RunSeconds(0.5);
    EXPECT_TRUE(input->IsInDrag());
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(Picture().front(), "RRR");

    held->Unlock();
    // The drag closes within Unlock itself, with no frame in between, whereas the chips need the
    // time below to disappear.
    EXPECT_FALSE(input->IsInDrag());
    EXPECT_EQ(finished.size(), 1);
    RunSeconds(0.5);
    EXPECT_EQ(Picture().front(), "..R");
}

}
}
