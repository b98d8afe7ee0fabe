#include "Match3/ChipFalling/ChipFallingTarget.h"
#include "Match3/ChipTags/ChipTagContainer.h"
#include "Tests/Match3/Gravity/CharacterBoard.h"

namespace Kestrane::Tests {
namespace {

class ChipFallingTargetTest : public CharacterBoardTest {
protected:
    /// Builds the board with an exit for keys in one cell.
    Ref<ChipFallingTarget> BuildWithExit(const std::vector<std::string_view>& rows, Vector2Int exitPosition) {
        Bind(Assets::Load<ChipTagContainer>("Board/AllTags"));
        BuildRows(rows);
        const Ref<ChipFallingTarget> exit = Instantiate<ChipFallingTarget>(
            R"({"components": [{"type": "ChipFallingTarget", "_impactType": "Board/Impacts#Exit"}]})");
        DeserializationState state(Layout(
            fmt::format(R"({{"cellGridPosition": {{"x": {}, "y": {}}}, "acceptableChips": {{"ChipTags": ["Key"]}}}})",
                        exitPosition.x, exitPosition.y)));
        exit->Sync(state);
        exit->OnBuildingLevelSynchronized();
        return exit;
    }
};

TEST_F(ChipFallingTargetTest, AKeyIsTakenWhenItComesToRestInTheExitAndNotWhenItFallsThrough) {
    const Ref<ChipFallingTarget> exit = BuildWithExit({"vK", "v.", "v."}, {0, 1});
    EXPECT_EQ(exit->GetTransform()->Parent(), CellAt(0, 1)->GetTransform());
    StartGravity();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Contents(), ". / . / K");

    DisposeContext();
    const Ref<ChipFallingTarget> bottomExit = BuildWithExit({"vK", "v.", "v."}, {0, 0});
    StartGravity();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Contents(), ". / . / .");
    EXPECT_TRUE(bottomExit);
}

TEST_F(ChipFallingTargetTest, OnlyChipsOfItsKindsThatItsHitCanTakeAreAcceptable) {
    const Ref<ChipFallingTarget> exit = BuildWithExit({"va vK v#"}, {0, 0});
    EXPECT_FALSE(exit->IsAcceptableChip(ChipAt(0, 0)));
    EXPECT_TRUE(exit->IsAcceptableChip(ChipAt(1, 0)));
    ChipAt(1, 0)->StatusController()->HandleBlock(true, Assets::Load<BlockReason>("Board/Impacts#BlockedFromFalling"));
    EXPECT_FALSE(exit->IsAcceptableChip(ChipAt(1, 0)));
}

TEST_F(ChipFallingTargetTest, AChipThatIsNotAKeyRestsInTheExitUntouched) {
    BuildWithExit({"va", "v."}, {0, 0});
    StartGravity();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Contents(), ". / a");
}

TEST_F(ChipFallingTargetTest, AKeyPutInSilentlyIsOnlyScheduledAndASwapCallsThatOff) {
    BuildWithExit({"vK vL", "v. v."}, {0, 0});
    RunFrames();
    const Ref<CellComponent> exitCell = CellAt(0, 0);
    CellAt(0, 1)->SwapChipsSilently(exitCell);
    ASSERT_EQ(exitCell->ScheduledImpacts().size(), 1U);
    const auto first = exitCell->ScheduledImpacts().front();
    CellAt(1, 1)->SwapChipsSilently(exitCell);
    EXPECT_EQ(first->GetState(), Impact::ExecutionState::Cancelled);
    ASSERT_EQ(exitCell->ScheduledImpacts().size(), 1U);
    EXPECT_NE(exitCell->ScheduledImpacts().front(), first);
    EXPECT_EQ(exitCell->Chip()->Name(), "L");
}

TEST_F(ChipFallingTargetTest, AnExitWhereThereIsNoCellDoesNothing) {
    const Ref<ChipFallingTarget> exit = BuildWithExit({"vK"}, {2, 2});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no cell")));
    EXPECT_FALSE(exit->Cell());
    StartGravity();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Contents(), "K");
}

}
}
