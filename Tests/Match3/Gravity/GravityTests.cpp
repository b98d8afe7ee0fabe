/*
 * Drops chips on small boards drawn as text and compares where they come to rest, with the board
 * read back as text too. A typical test builds a board, calls StartGravity and lets Settle run
 * until nothing falls; some step RunFrames and Arrive by hand to look at a movement halfway. A
 * chip that is to be followed has to be fetched, and its events subscribed to, before the frames
 * that move it.
 */
#include "Match3/ChipGeneration/GeneratorComponent.h"
#include "Tests/Match3/BoardFixture.h"

namespace Kestrane::Tests {
namespace {

struct FallCase {
    const char* name;
    std::vector<std::string_view> board;
    const char* expected;
    bool enableSideFalling = true;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FallCase; without it a case would be printed as raw bytes.
void PrintTo(const FallCase& fall, std::ostream* stream) {
    *stream << fall.name;
}

class GravityTest : public BoardTest {
protected:
    void Build(const std::vector<std::string_view>& rows, bool enableSideFalling = true) {
        BuildRows(rows, enableSideFalling);
    }

    /// The chips that every cell holds, each in exactly one cell.
    void ExpectEveryChipInOneCell() {
        std::vector<Ref<ChipComponent>> seen;
        for (const Ref<CellComponent>& cell : grid->Cells()) {
            if (const Ref<ChipComponent> chip = cell->Chip()) {
                EXPECT_EQ(chip->Cell(), cell) << chip->Name();
                // Counting before the chip is added makes a second cell with the same chip give 1
                // instead of 0.
                EXPECT_EQ(std::ranges::count(seen, chip), 0) << chip->Name();
                seen.push_back(chip);
            }
        }
    }
};

class GravityFallTest : public GravityTest, public testing::WithParamInterface<FallCase> {};

TEST_P(GravityFallTest, ChipsComeToRestWhereGravityLeadsThem) {
    const FallCase& fall = GetParam();
    Build(fall.board, fall.enableSideFalling);
    StartGravity();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Contents(), fall.expected);
    ExpectEveryChipInOneCell();
    RunFrames();
    EXPECT_TRUE(stabilizationSystem->IsFieldStable());
}

// In TheCellUnderAWallIsFilledFromTheSide, c already rests under b, so b moves aside into the
// empty cell under the wall and the board ends as "#. / bc"; with side falls off, the same board
// stays as drawn. The case names become part of the test names, so they have to be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Boards, GravityFallTest,
    testing::Values(FallCase{"AColumnDropsIntoTheGapBelowIt", {"va", "vb", "v."}, ". / a / b"},
                    FallCase{"AChipFallsAsFarAsItCan", {"va", "v.", "v."}, ". / . / a"},
                    FallCase{"UpwardGravityLiftsChips", {"^.", "^a", "^b"}, "a / b / ."},
                    FallCase{"SidewaysGravityPullsAlongARow", {"<. <a <. <b"}, "ab.."},
                    FallCase{"AWallHoldsItsColumn", {"va", "v#", "v."}, "a / # / ."},
                    FallCase{"AChipAboveAHolePassesNothing", {"va", "--", "v."}, "a / - / ."},
                    FallCase{"TheCellUnderAWallIsFilledFromTheSide", {"v# vb", "v. vc"}, "#. / bc"},
                    FallCase{"WithoutSideFallsTheCellUnderAWallStaysEmpty", {"v# vb", "v. vc"}, "#b / .c", false},
                    FallCase{"AStraightSupplyWinsOverASideFall", {"vx vb", "v. vc"}, ".b / xc"},
                    FallCase{"ASideCandidateTakesItsOwnStraightFallFirst", {"vb v#", "v. v."}, ".# / b."},
                    FallCase{"OppositeGravityGivesNoChip", {"v.", "^a"}, ". / a"},
                    FallCase{"OppositeGravityGivesNoChipSideways", {"v. v.", "^. ^a"}, ".. / .a"},
                    FallCase{"AChipTurnsIntoAColumnOfOtherGravity", {">a v.", "-- v."}, ".. / -a"},
                    FallCase{"ARingOfGravityWithoutChipsComesToRest", {">. v.", "^. <."}, ".. / .."}),
    [](const testing::TestParamInfo<FallCase>& info) { return std::string(info.param.name); });

TEST_F(GravityTest, AWholeColumnStartsFallingInTheFrameItsBottomIsEmptied) {
    Build({"va", "vb", "vc"});
    StartGravity();
    ASSERT_TRUE(Settle());
    // One frame then has to move b from y 1 to y 0 and a from y 2 to y 1; if only the chip next to
    // the gap moved, the board would read "a / . / b".
    CellAt(0, 0)->Chip()->DestroyChip();
    RunFrames();
    EXPECT_EQ(Contents(), ". / a / b");
    EXPECT_TRUE(ChipAt(0, 1)->IsMoving());
    EXPECT_TRUE(ChipAt(0, 0)->IsMoving());
    // Each is held back by the chip that falls just ahead of it.
    EXPECT_EQ(gravity->FindPreviousFallingChip(ChipAt(0, 1)), ChipAt(0, 0));
    EXPECT_FALSE(gravity->FindPreviousFallingChip(ChipAt(0, 0)));
    ASSERT_TRUE(Settle());
}

TEST_F(GravityTest, AFallOverSeveralCellsIsOneMovementThatEndsWhenTheChipRests) {
    Build({"va", "v.", "v."});
    const Ref<ChipComponent> chip = ChipAt(0, 2);
    int starts = 0;
    int ends = 0;
    chip->MovingStarted += [&starts](Ref<ChipComponent> /*chip*/, const InvocationHandle& /*handle*/) { ++starts; };
    for (int y = 0; y < 3; ++y) {
        // The end is reported by a cell, so all three are watched: a total of 1 also proves that
        // no cell on the way reported one.
        CellAt(0, y)->ChipMovingFinished += [&ends](Ref<CellComponent> /*cell*/) { ++ends; };
    }
    StartGravity();
    RunFrames();
    Arrive();
    RunFrames();
    // The chip changes cells ahead of its view, so it is in the bottom cell while it still counts
    // as moving.
    EXPECT_EQ(chip->Cell(), CellAt(0, 0));
    EXPECT_TRUE(chip->IsMoving());
    EXPECT_TRUE(gravity->HasFallingChips());
    EXPECT_EQ(ends, 0);

    // The view arrives; the next pass finds nothing more below and lets the movement end.
    Arrive();
    EXPECT_TRUE(chip->IsMoving());
    RunFrames();
    EXPECT_FALSE(chip->IsMoving());
    EXPECT_FALSE(gravity->HasFallingChips());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(GravityTest, TheLevelsGeneratorPicksBetweenTwoCellsPointingIntoTheSameOne) {
    // One draw for each cell as it is built, then one for the pick, which lists the right neighbour first.
    for (int seed = 1; seed <= 8; ++seed) {
        // Building the board already draws from the generator, so the seeded one has to be in
        // place before Build.
        random = std::make_shared<CustomRandom>(seed);
        Build({">a v. <b"});
        // A twin with the same seed replays the draws: three are thrown away for the three cells,
        // and the fourth decides.
        CustomRandom expected(seed);
        for (int cell = 0; cell < 3; ++cell) {
            expected.Next();
        }
        const char picked = expected.Next(2) == 0 ? 'b' : 'a';
        StartGravity();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(ChipAt(1, 0)->Name().front(), picked) << "seed " << seed;
        DisposeContext();
    }
}

TEST_F(GravityTest, ARingOfGravityWithAChipKeepsTurningWithoutHangingAFrame) {
    Build({">a v.", "^. <."});
    StartGravity();
    // The chip always finds the next cell of the ring empty, so the board cannot settle; the limit
    // of 20 frames ends the wait.
    EXPECT_FALSE(Settle(20));
    ExpectEveryChipInOneCell();
    EXPECT_EQ(std::ranges::count_if(grid->Cells(), [](const auto& cell) { return !cell->IsEmpty(); }), 1);
}

TEST_F(GravityTest, TheStreamWalksFollowGravityStraightFirst) {
    Build({"va v. v.", "vb v# v.", "v. v. v."});
    StartGravity();
    const auto positions = [](const GravitySystem::Cells& cells) {
        std::vector<Vector2Int> found;
        std::ranges::transform(cells, std::back_inserter(found), [](const auto& cell) { return cell->GridPosition(); });
        return found;
    };
    using Positions = std::vector<Vector2Int>;
    // Down the left column, then aside from its bottom only where it cannot go on.
    EXPECT_EQ(positions(gravity->EnumerateDownstream(CellAt(0, 2), true, true, false)), (Positions{{0, 1}, {0, 0}}));
    // The wall at (1, 1) blocks the straight way down from (1, 2), so the walk splits to both
    // sides and goes on row by row, left before right.
    EXPECT_EQ(positions(gravity->EnumerateDownstream(CellAt(1, 2), true, true, true)),
              (Positions{{0, 1}, {2, 1}, {0, 0}, {2, 0}}));
    // Up from below the wall: the wall stops a straight walk, and one with sides goes deepest along the last source.
    EXPECT_EQ(positions(gravity->EnumerateUpstream(CellAt(1, 0), false, std::nullopt, true, true)),
              (Positions{{1, 0}}));
    EXPECT_EQ(positions(gravity->EnumerateUpstream(CellAt(1, 0), true, 2, true, false)), (Positions{{2, 1}, {2, 2}}));
    EXPECT_EQ(positions(gravity->EnumerateFallingDown(CellAt(1, 1), true, false)), (Positions{{1, 0}, {0, 0}, {2, 0}}));
}

TEST_F(GravityTest, AChipThatAGeneratorProducesFallsFromWhereItWasPutAndOnDown) {
    Build({"v.", "v."});
    // Asleep, it only carries the event that gravity listens to.
    const Ref<GeneratorComponent> generator =
        Spawn(R"({"active": false, "components": [{"type": "GeneratorComponent"}]})")
            ->GetComponent<GeneratorComponent>();
    generator->GetTransform()->SetParent(CellAt(0, 1)->GetTransform());
    StartGravity();
    ASSERT_TRUE(Settle());

    std::vector<ChipMovementType> moves;
    const Ref<ChipComponent> chip = AddChip(CellAt(0, 1), 'g');
    // A move begun by putting the chip in is finished here, before the listener is added, so that
    // it is not among the recorded ones.
    Arrive();
    chip->Moving += [&moves](ChipMovementType type, const InvocationHandle& /*handle*/, bool /*isSwapped*/) {
        moves.push_back(type);
    };
    generator->ChipGenerated.Raise(CellAt(0, 1));
    EXPECT_TRUE(chip->IsMoving());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Contents(), ". / g");
    // One move brings the chip into the cell where it was put, the other takes it from y 1 down to
    // y 0.
    EXPECT_EQ(moves, (std::vector{ChipMovementType::Falling, ChipMovementType::Falling}));
}

TEST_F(GravityTest, OnceSwitchedOffItStaysOffUntilSwitchedOnAgain) {
    Build({"va", "v."});
    StartGravity();
    gravity->GetGameObject()->SetActive(false);
    // Waking the object must not switch gravity back on: a stays above the gap until SetEnabled is
    // called.
    gravity->GetGameObject()->SetActive(true);
    EXPECT_FALSE(gravity->IsEnabled());
    RunFrames(3);
    EXPECT_EQ(Contents(), "a / .");
    gravity->SetEnabled(true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Contents(), ". / a");
}

}
}
