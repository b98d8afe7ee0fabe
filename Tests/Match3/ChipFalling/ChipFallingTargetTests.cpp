/*
 * Tests the exit, a board piece that takes chips of its accepted kinds when they come to rest in
 * its cell. BuildWithExit lays out the board, creates the exit and feeds it a small JSON layout
 * with its cell and the Key tag, the same path a saved level takes through Sync. Tests then start
 * gravity and let the board settle, or swap chips silently to look at the scheduled impact before
 * it runs. The last two cover the exit's view and the layout it writes back.
 */
#include "Core/SimpleAnimations/ISimpleAnimationPlayer.h"
#include "Core/Synchronization/SerializationState.h"
#include "Match3/ChipFalling/ChipFallingTarget.h"
#include "Match3/ChipFalling/ChipFallingTargetPresenter.h"
#include "Match3/ChipTags/ChipTagContainer.h"
#include "Match3/Grid/GridAnimator.h"
#include "Match3/Grid/GridZoneSystem.h"
#include "Match3/Levels/LevelBuilder.h"
#include "Tests/Match3/BoardFixture.h"

namespace Kestrane::Tests {
namespace {

class ChipFallingTargetTest : public BoardTest {
protected:
    /// Builds the board with an exit for keys in one cell.
    Ref<ChipFallingTarget> BuildWithExit(
        const std::vector<std::string_view>& rows, Vector2Int exitPosition,
        std::string_view exitTemplate =
            R"({"components": [{"type": "ChipFallingTarget", "_impactType": "Board/Impacts#Exit"}]})") {
        // Bound before the exit reads its layout, where the accepted kinds are given by tag name.
        Bind(Assets::Load<ChipTagContainer>("Board/AllTags"));
        BuildRows(rows);
        const Ref<ChipFallingTarget> exit = Instantiate<ChipFallingTarget>(exitTemplate);
        DeserializationState state(Layout(
            fmt::format(R"({{"cellGridPosition": {{"x": {}, "y": {}}}, "acceptableChips": {{"ChipTags": ["Key"]}}}})",
                        exitPosition.x, exitPosition.y)));
        // Sync reads the position and kinds, and the call after it ties the exit to its cell. The
        // board must be built by then, or there is no cell to find.
        exit->Sync(state);
        exit->OnBuildingLevelSynchronized();
        return exit;
    }
};

TEST_F(ChipFallingTargetTest, AKeyIsTakenWhenItComesToRestInTheExitAndNotWhenItFallsThrough) {
    // The exit is in the middle cell. The key drops from y = 2 past y = 1 and rests at y = 0, so
    // it is still on the board afterwards.
    const Ref<ChipFallingTarget> exit = BuildWithExit({"vK", "v.", "v."}, {0, 1});
    EXPECT_EQ(exit->GetTransform()->Parent(), CellAt(0, 1)->GetTransform());
    StartGravity();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Contents(), ". / . / K");

    // The first board and its context must go before a second one is built in the same test.
    DisposeContext();
    const Ref<ChipFallingTarget> bottomExit = BuildWithExit({"vK", "v.", "v."}, {0, 0});
    StartGravity();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Contents(), ". / . / .");
    // The exit outlives the key it took.
    EXPECT_TRUE(bottomExit);
}

TEST_F(ChipFallingTargetTest, OnlyChipsOfItsKindsThatItsHitCanTakeAreAcceptable) {
    const Ref<ChipFallingTarget> exit = BuildWithExit({"va vK v#"}, {0, 0});
    EXPECT_FALSE(exit->IsAcceptableChip(ChipAt(0, 0)));
    // The question is about the chip and not its place: this key stands at (1,0) while the exit is
    // at (0,0).
    EXPECT_TRUE(exit->IsAcceptableChip(ChipAt(1, 0)));
    // The key keeps its tag but can no longer take the exit's hit, so a matching kind alone is not
    // enough.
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
    // Gravity is never started here, so the swap alone has to make the exit schedule its impact.
    CellAt(0, 1)->SwapChipsSilently(exitCell);
    ASSERT_EQ(exitCell->ScheduledImpacts().size(), 1U);
    // Kept so that its state can still be read once the swap has replaced it in the cell's list.
    const auto first = exitCell->ScheduledImpacts().front();
    // K leaves for (1,1) and L takes its place. The impact meant for K is cancelled, and L, also
    // acceptable, gets a new one.
    CellAt(1, 1)->SwapChipsSilently(exitCell);
    EXPECT_EQ(first->GetState(), Impact::ExecutionState::Cancelled);
    ASSERT_EQ(exitCell->ScheduledImpacts().size(), 1U);
    EXPECT_NE(exitCell->ScheduledImpacts().front(), first);
    EXPECT_EQ(exitCell->Chip()->Name(), "L");
}

TEST_F(ChipFallingTargetTest, AnExitWhereThereIsNoCellDoesNothing) {
    const Ref<ChipFallingTarget> exit = BuildWithExit({"vK"}, {2, 2});
    // ElementsAre also fixes the count: exactly one error is logged for the position (2,2) on a
    // board of one cell.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no cell")));
    EXPECT_FALSE(exit->Cell());
    StartGravity();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Contents(), "K");
}

TEST_F(ChipFallingTargetTest, TheGamesExitIsShownAndHiddenWithItsCell) {
    Bind(Spawn(R"({"active": false, "components": [{"type": "LevelBuilder"}]})")->GetComponent<LevelBuilder>());
    Bind(Spawn(R"({"active": false, "components": [{"type": "GridZoneSystem"}]})")->GetComponent<GridZoneSystem>());
    const Ref<GridAnimator> animator =
        Bind(Spawn(R"({"active": false, "components": [{"type": "GridAnimator"}]})")->GetComponent<GridAnimator>());
    const Ref<ChipFallingTarget> exit = BuildWithExit({"v. vK"}, {0, 0}, R"({"template": "Board/Pieces/Exit"})");
    // The animator's object is inactive, so it is injected by hand, after BuildWithExit has built
    // the grid.
    animator->InjectDependencies(Container());
    RunFrames();
    // Inactive objects are included so that the view is found whether or not it is shown at this
    // point.
    const auto view = exit->GetComponentInChildren<ChipFallingTargetPresenter>(Inactive::Include);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetChipFallingTarget(), exit);
    EXPECT_EQ(view->GetPriority(), GridAnimateePriority::CellContentPresenter);

    std::string calls;
    const Action<> started([&calls] { calls += "started "; });
    const Action<> finished([&calls] { calls += "finished"; });
    // Setup hides the view, which gives the Show below a hidden state to start from.
    view->SetupGridAnimatee();
    EXPECT_FALSE(view->GetGameObject()->IsActiveSelf());
    view->PlayGridAnimation(SimpleAnimationType::Show, started, finished);
    EXPECT_TRUE(view->GetGameObject()->IsActiveSelf());
    // No frames run in between, so both callbacks must fire, in this order, before
    // PlayGridAnimation returns.
    EXPECT_EQ(calls, "started finished");
    // Idle leaves a shown view as it is, and empty callbacks are accepted.
    view->PlayGridAnimation(SimpleAnimationType::Idle, {}, {});
    EXPECT_TRUE(view->GetGameObject()->IsActiveSelf());
    view->PlayGridAnimation(SimpleAnimationType::Hide, {}, {});
    EXPECT_FALSE(view->GetGameObject()->IsActiveSelf());
}

TEST_F(ChipFallingTargetTest, ASavedLayoutHoldsTheExitsCellAndItsKinds) {
    const Ref<ChipFallingTarget> exit = BuildWithExit({"v. v."}, {1, 0});
    SerializationState state;
    exit->Sync(state);
    // Compared as exact text, so key order and spacing count. The values are the ones
    // BuildWithExit fed in: cell (1,0) and the Key tag.
    EXPECT_EQ(JsonNodeSerializer().Serialize(state.Root()),
              R"({"cellGridPosition":{"x":1,"y":0},"acceptableChips":{"ChipTags":["Key"]}})");
}

}
}
