/*
 * Tests how teleports carry chips between cells, how they are saved and linked to their exits, and
 * how their views animate. Most tests build a board from rows of text, add teleports, start
 * gravity and compare the contents once the board settles. The view tests go through
 * AddTeleportWithViews instead, which loads the real pieces and walks them through the steps of
 * building a level. Mistakes in a layout are expected as logged errors, which a test collects with
 * TakeErrors.
 */
#include "Core/Synchronization/SerializationState.h"
#include "Engine/Skeletons/Skeleton.h"
#include "Match3/ChipViews/ChipFallingPresenter.h"
#include "Match3/ChipViews/ChipPresenter.h"
#include "Match3/Grid/GridAnimator.h"
#include "Match3/Grid/GridZoneSystem.h"
#include "Match3/Levels/LevelBuilder.h"
#include "Match3/Teleportation/TeleportOut.h"
#include "Match3/Teleportation/TeleportPresenter.h"
#include "Tests/Match3/BoardFixture.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

// Rows run from the top down, while y counts from the bottom, so {0, 0} is the lower left cell. In
// the board each cell has two characters, its gravity and then its content, with -- where there is
// no cell. The expected text has one character per cell and a slash between rows.
struct TeleportCase {
    const char* name;
    std::vector<std::string_view> board;
    std::vector<std::pair<Vector2Int, Vector2Int>> teleports;
    const char* expected;
};

// GoogleTest finds this by its name and prints the case's name in messages instead of the raw
// bytes of the struct.
void PrintTo(const TeleportCase& teleportCase, std::ostream* stream) {
    *stream << teleportCase.name;
}

class TeleportTest : public BoardTest {
protected:
    /// Which kinds of move each chip made, in order, from the moment gravity starts.
    void RecordMoves() {
        // Subscribes only to the chips that are on the board now, so call it after BuildRows and
        // before StartGravity, or the first moves are missed. Moves are kept by chip name, and
        // chips that enter later are not recorded.
        for (const Ref<CellComponent>& cell : grid->Cells()) {
            if (const Ref<ChipComponent> chip = cell->Chip()) {
                chip->Moving += {this, [this, chip](ChipMovementType type, const InvocationHandle& /*handle*/,
                                                    bool /*isSwapped*/) { moves[chip->Name()].push_back(type); }};
            }
        }
    }

    /// A teleport as the level's layout places it, with the game's own views at both ends.
    Ref<Teleport> AddTeleportWithViews(Vector2Int source, Vector2Int target) {
        // The builder, animator and zone system are bound before either piece is instantiated,
        // since the pieces are made through the same container.
        Bind(Spawn(R"({"active": false, "components": [{"type": "LevelBuilder"}]})")->GetComponent<LevelBuilder>());
        const Ref<GridAnimator> animator =
            Bind(Spawn(R"({"active": false, "components": [{"type": "GridAnimator"}]})")->GetComponent<GridAnimator>());
        animator->InjectDependencies(Container());
        Bind(Spawn(R"({"active": false, "components": [{"type": "GridZoneSystem"}]})")->GetComponent<GridZoneSystem>());

        // The exit is read first and chooses its view before it knows its teleport.
        const Ref<TeleportOut> exit = GetInstantiator()
                                          .Instantiate(Assets::Load<GameObject>("Board/Pieces/TeleportOut"))
                                          ->GetComponent<TeleportOut>();
        DeserializationState exitState(
            Layout(fmt::format(R"({{"gridPosition": {{"x": {}, "y": {}}}}})", target.x, target.y)));
        // Sync reads here because it is given a DeserializationState; with a SerializationState
        // the same method writes. The cell has to be read before OnBuildingLevelSynchronized can
        // place the exit in it.
        exit->Sync(exitState);
        exit->OnBuildingLevelSynchronized();
        const Ref<Teleport> teleport =
            GetInstantiator().Instantiate(Assets::Load<GameObject>("Board/Pieces/Teleport"))->GetComponent<Teleport>();
        DeserializationState state(Layout(
            fmt::format(R"({{"targetCellGridPos": {{"x": {}, "y": {}}}, "sourceCellGridPos": {{"x": {}, "y": {}}}}})",
                        target.x, target.y, source.x, source.y)));
        teleport->Sync(state);
        teleport->OnBuildingLevelSynchronized();
        // Comes last, when both the exit and the teleport have read their cells and taken their
        // places.
        teleport->OnLevelBuilt();
        return teleport;
    }

    /// A view for the chip, as bare as a teleport's views allow.
    Ref<ChipPresenter> GiveView(Ref<ChipComponent> chip) {
        // The falling presenter has to be there because the test raises its teleporting events by
        // hand.
        const Ref<ChipPresenter> view = Instantiate<ChipPresenter>(R"({"components": [
            {"type": "ChipPresenter"}, {"type": "ChipMover", "_speed": 9}, {"type": "ChipFallingPresenter"}]})");
        chip->SetPresenter(view);
        return view;
    }

    // Searches inactive children too, so the answer does not depend on whether the view is shown
    // at the moment.
    static std::string PlayingOf(Ref<TeleportPresenter> view) {
        return view->GetComponentInChildren<Skeleton>(Inactive::Include)->AnimationName();
    }

    std::map<std::string, std::vector<ChipMovementType>> moves;
};

class TeleportFallTest : public TeleportTest, public testing::WithParamInterface<TeleportCase> {};

TEST_P(TeleportFallTest, ChipsComeToRestThroughTheTeleports) {
    const TeleportCase& teleportCase = GetParam();
    BuildRows(teleportCase.board);
    for (const auto& [source, target] : teleportCase.teleports) {
        AddTeleport(source, target);
    }
    StartGravity();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Contents(), teleportCase.expected);
}

// In the second case c stays above the empty target, because a target is filled only by its
// teleport. In the third, a arrives at {1, 0}, where gravity points up, and rises to {1, 1}. In
// the last, c and d fill the target's column, so b stays in the mouth and a above it. The case
// names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Boards, TeleportFallTest,
    testing::Values(
        TeleportCase{"ChipsPassToTheTopOfAnotherColumn", {"va v. v.", "vb -- v."}, {{{0, 0}, {2, 1}}}, "..a / .-b"},
        TeleportCase{"ATargetTakesNoChipFromItsStraightNeighbour", {"v# vc", "-- v."}, {{{0, 1}, {1, 0}}}, "#c / -."},
        TeleportCase{"ATeleportLeadsAcrossGravities", {"va ^.", "-- ^."}, {{{0, 1}, {1, 0}}}, ".a / -."},
        TeleportCase{"ALoopOfTeleportAndGravityWithoutChipsComesToRest", {"v.", "v."}, {{{0, 0}, {0, 1}}}, ". / ."},
        TeleportCase{"ATeleportIntoAColumnThatIsFullWaits", {"va vc", "vb vd"}, {{{0, 0}, {1, 1}}}, "ac / bd"}),
    [](const testing::TestParamInfo<TeleportCase>& info) { return std::string(info.param.name); });

TEST_F(TeleportTest, APassageThroughATeleportIsATeleportationAndTheFallAfterItAFall) {
    BuildRows({"va v. v.", "vb -- v."});
    AddTeleport({0, 0}, {2, 1});
    RecordMoves();
    StartGravity();
    ASSERT_TRUE(Settle());
    using Moves = std::vector<ChipMovementType>;
    // The chip b starts in the mouth, so it teleports to {2, 1} first and then falls to {2, 0}.
    // The chip a first falls into the mouth that b left, then teleports and rests on top of b.
    EXPECT_EQ(moves["b"], (Moves{ChipMovementType::Teleportation, ChipMovementType::Falling}));
    EXPECT_EQ(moves["a"], (Moves{ChipMovementType::Falling, ChipMovementType::Teleportation}));
}

TEST_F(TeleportTest, AChipGoingRoundALoopNeverHangsAFrame) {
    BuildRows({"va", "v."});
    AddTeleport({0, 0}, {0, 1});
    StartGravity();
    // The chip falls from {0, 1} to {0, 0} and is sent back up, so the board never rests and
    // Settle has to give up at its limit. The count below shows that the chip was neither lost nor
    // doubled on its way.
    EXPECT_FALSE(Settle(20));
    EXPECT_EQ(std::ranges::count_if(grid->Cells(), [](const auto& cell) { return !cell->IsEmpty(); }), 1);
}

TEST_F(TeleportTest, ASecondTeleportIntoTheSameCellIsRefused) {
    BuildRows({"va vb", "v. v."});
    AddTeleport({0, 0}, {1, 1});
    AddTeleport({1, 0}, {1, 1});
    StartGravity();
    // The sources differ, so the clash is over the shared target {1, 1}. One error and one
    // remaining teleport show that the refusal leaves the other teleport working.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("same key")));
    EXPECT_EQ(gravity->Teleports().size(), 1U);
}

TEST_F(TeleportTest, ALayoutSavedAfterEditingHoldsTheCellsTheTeleportSitsIn) {
    BuildRows({"v. v.", "v. v."});
    const Ref<Teleport> teleport = AddTeleport({0, 1}, {1, 0});
    // Moves the mouth from {0, 1} to {0, 0}; the saved source has to be the new cell, while the
    // target stays as it was. The comparison is by text, so the order of the keys counts too.
    teleport->PlaceTeleport(CellAt(0, 0));
    SerializationState state;
    teleport->Sync(state);
    EXPECT_EQ(JsonNodeSerializer().Serialize(state.Root()),
              R"({"targetCellGridPos":{"x":1,"y":0},"sourceCellGridPos":{"x":0,"y":0}})");
    EXPECT_EQ(teleport->GetTransform()->Parent(), CellAt(0, 0)->GetTransform());
    EXPECT_EQ(teleport->DirectionIn(), Direction::Down);
}

TEST_F(TeleportTest, ATeleportWithAnEndWhereThereIsNoCellDoesNothing) {
    BuildRows({"va", "v."});
    AddTeleport({0, 0}, {3, 3});
    // The error is there as soon as the teleport is added, before gravity starts. The chip then
    // falls to the bottom cell and stays, as if there were no teleport.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no cell")));
    StartGravity();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(gravity->Teleports().empty());
    EXPECT_EQ(Contents(), ". / a");
}

TEST_F(TeleportTest, ATeleportThatFindsNoExitWorksWithoutOne) {
    BuildRows({"va v. v.", "vb -- v."});
    // The last argument makes the teleport look for its exit, and this board has none. The chips
    // still end up as in the first of the parameterized cases.
    AddTeleport({0, 0}, {2, 1}, true);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no exit")));
    StartGravity();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Contents(), "..a / .-b");
}

TEST_F(TeleportTest, AnExitIsPlacedInTheTargetCellAndLinkedToItsTeleport) {
    BuildRows({"va v.", "vb v."});
    const Ref<TeleportOut> exit = Instantiate<TeleportOut>(R"({"components": [{"type": "TeleportOut"}]})");
    DeserializationState state(Layout(R"({"gridPosition": {"x": 1, "y": 1}})"));
    exit->Sync(state);
    exit->OnBuildingLevelSynchronized();
    EXPECT_EQ(exit->GetTransform()->Parent(), CellAt(1, 1)->GetTransform());
    // The exit already sits in {1, 1} when the teleport is added, so the teleport can find it
    // there and link the two.
    const Ref<Teleport> teleport = AddTeleport({0, 0}, {1, 1}, true);
    EXPECT_EQ(exit->TeleportIn(), teleport);

    exit->Place({4, 4});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no cell")));
}

TEST_F(TeleportTest, BothEndsShowAViewForTheirGravityThatKnowsTheTeleport) {
    BuildRows({"va >.", "vb v."});
    const Ref<Teleport> teleport = AddTeleportWithViews({0, 0}, {1, 1});
    // Views chosen again replace the earlier ones at the end of the frame.
    RunFrames();

    std::vector<Ref<TeleportPresenter>> views;
    // Presenters may hold empty references, which are dropped before counting.
    std::ranges::copy_if(teleport->Presenters(), std::back_inserter(views), [](const auto& view) { return !!view; });
    ASSERT_EQ(views.size(), 2U);
    for (const Ref<TeleportPresenter>& view : views) {
        EXPECT_EQ(view->GetTeleport(), teleport);
    }
    const auto mouth = CellAt(0, 0)->GetComponentInChildren<TeleportPresenter>(Inactive::Include);
    const auto spout = CellAt(1, 1)->GetComponentInChildren<TeleportPresenter>(Inactive::Include);
    ASSERT_TRUE(mouth && spout);
    EXPECT_NE(std::ranges::find(views, mouth), views.end());
    EXPECT_NE(std::ranges::find(views, spout), views.end());
    // The exit sits in a cell whose gravity points right, and its view is turned that way.
    const Vector3 down = spout->GetTransform()->Rotation() * Vector3(0, -1, 0);
    // Turning the vector that points down gives one that points right, a quarter turn, so an
    // unturned view is one made for downward gravity.
    EXPECT_NEAR(down.x, 1, 1e-5F);
    EXPECT_EQ(teleport->DirectionOut(), Direction::Right);
}

TEST_F(TeleportTest, TheMouthPlaysWhenAChipSetsOffAndTheExitWhenItComesOut) {
    BuildRows({"va vb", "v. v."});
    // One chip is in the mouth from the start, and one arrives there later.
    const Ref<ChipPresenter> first = GiveView(ChipAt(0, 1));
    // Gravity is never started in this test; chips are put into cells by hand, so that each event
    // can be raised at a chosen moment.
    CellAt(0, 0)->ChangeChip(ChipAt(0, 1), ChipMovementType::Immediate);
    const Ref<Teleport> teleport = AddTeleportWithViews({0, 0}, {1, 0});
    RunFrames(2);
    const auto mouth = CellAt(0, 0)->GetComponentInChildren<TeleportPresenter>(Inactive::Include);
    const auto spout = CellAt(1, 0)->GetComponentInChildren<TeleportPresenter>(Inactive::Include);
    ASSERT_TRUE(mouth && spout);

    first->FallingPresenter()->TeleportingIn.Raise(first);
    EXPECT_EQ(PlayingOf(mouth), "Pass");
    EXPECT_EQ(PlayingOf(spout), "Idle");
    // Half a second is enough for the pass to play out and the mouth to fall back to idle.
    RunSeconds(0.5);
    EXPECT_EQ(PlayingOf(mouth), "Idle");

    // Coming out of the exit, the chip makes the exit play, and the mouth has no part in that.
    CellAt(1, 0)->ChangeChip(ChipAt(0, 0), ChipMovementType::Teleportation);
    first->FallingPresenter()->TeleportingOut.Raise(first);
    EXPECT_EQ(PlayingOf(spout), "Pass");
    EXPECT_EQ(PlayingOf(mouth), "Idle");

    const Ref<ChipPresenter> second = GiveView(ChipAt(1, 1));
    // This chip enters the mouth long after the view was made, so the mouth has to follow the
    // chips that arrive in its cell and not just the one it began with.
    CellAt(0, 0)->ChangeChip(ChipAt(1, 1), ChipMovementType::Immediate);
    second->FallingPresenter()->TeleportingIn.Raise(second);
    EXPECT_EQ(PlayingOf(mouth), "Pass");
    EXPECT_TRUE(teleport);
}

}
}
