/*
 * Builds boards from two JSON cell templates, one with a gravity arrow alone and one that also
 * takes touch, and checks arrows, gestures and chip views as frames run. The constructor writes
 * both templates; Show builds a board for falls, while the touch tests call Build and name their
 * template. ShowBoard comes after either, because it waits for the animator and the field to
 * settle, and the waits in the tests count from there. Arrow and LitArrows read results off the
 * sprites, and GiveView gives a chip an animator whose state tells which nudge it got.
 */
#include "Core/GameControls/GameControl.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Input/TapGesture.h"
#include "Engine/Input/TransformGesture.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Match3/Cell/CellGravityPresenter.h"
#include "Match3/Cell/CellPresenter.h"
#include "Match3/Cell/CellTouchController.h"
#include "Match3/Chip/ChipContainerComponent.h"
#include "Match3/ChipViews/ChipGridPresenter.h"
#include "Match3/ChipViews/ChipPingPresenter.h"
#include "Match3/ChipViews/ChipPresenter.h"
#include "Match3/Grid/GridAnimator.h"
#include "Match3/Grid/GridPresentersSorter.h"
#include "Match3/Impacting/ImpactPriority.h"
#include "Tests/Match3/BoardFixture.h"

namespace Kestrane::Tests {
namespace {

/// Writes down the cells whose taps it answers.
class RecordingPingPresenter final : public ChipPingPresenter {
public:
    static void Describe(Type<RecordingPingPresenter>& type) { type.Is<ChipPingPresenter>(); }

    std::vector<Vector2Int> pinged;

private:
    // Takes the place of the animation, so an entry means that the base class went as far as
    // playing a ping. The position is stored by value, so a later swap of chips does not change
    // it.
    void PlayPingAnim(Ref<CellComponent> cell) override { pinged.push_back(cell->GridPosition()); }
};

KESTRANE_TYPE(RecordingPingPresenter);

/// Cells with their views: a gravity arrow that flashes for 0.2 s, and touch input.
class CellViewTest : public BoardTest {
protected:
    CellViewTest() {
        // Both templates come from one format string. A touch part begins with a comma because it
        // continues the components array, and its presence also makes `_touchController` point at
        // the cell itself instead of null.
        for (const auto& [name, touch] : {std::pair{"ViewedCell", ""}, std::pair{"TouchedCell", R"(,
            {"type": "TapGesture"}, {"type": "TransformGesture"},
            {"type": "CellTouchController", "_tapGesture": ".", "_transformGesture": ".", "_cell": ".",
             "_cellPresenter": "."})"}}) {
            // Doubled braces are literal ones for fmt; the two single pairs take the
            // `_touchController` value and the extra components. The arrow's clip has its last key
            // at 0.2 s, which the waits in the tests must outlast.
            WriteContent(fmt::format("Test/{}.template.json", name), fmt::format(R"({{"name": "Cell", "components": [
            {{"type": "CellComponent", "_container": ".", "_presenter": ".", "_touchController": {},
             "_impactBeginCellProcessType": "Board/Impacts#ImpactBegun"}},
            {{"type": "ChipContainerComponent"}},
            {{"type": "CellPresenter", "_cell": ".", "_chipParentSortingGroup": "./Views",
             "_gravityPresenter": "./Arrow"}}{}],
          "children": [
            {{"name": "Arrow", "components": [{{"type": "SpriteRenderer"}},
              {{"type": "ClipPlayer"}},
              {{"type": "SimpleAnimation", "_animationClips": [
                ["Show", {{"name": "Show", "tracks": {{"alpha": [[0, 0], [0.1, 1], [0.2, 0]]}}}}]]}},
              {{"type": "CellGravityPresenter", "_cellPresenter": ".."}}]}},
            {{"name": "Views", "components": [{{"type": "SortingGroup"}}]}}]}})",
                                                                                 *touch ? R"(".")" : "null", touch));
        }
        // A chip's view that only nudges, so that what it was told shows in its state.
        WriteContent("Test/Nudges.asset.json", R"({"type": "AnimatorGraph", "id": "test.nudges",
            "parameters": {"Trigger": ["OnGravityDown", "OnGravityUp", "OnGravityLeft", "OnGravityRight"]},
            "layers": {"Body": {"states": {
              "Idle": {"on": {"OnGravityDown": "Down", "OnGravityUp": "Up", "OnGravityLeft": "Left",
                              "OnGravityRight": "Right"}},
              "Down": {}, "Up": {}, "Left": {}, "Right": {}}}}})");
        MakeAsset<ImpactPriority>("Test/ViewPriority",
                                  R"({"type": "ImpactPriority", "id": "test.priority.view", "_value": 1})");
        fallingCellTemplate = "Test/ViewedCell";
        BindSceneComponents<GridAnimator, GridPresentersSorter>();
    }

    /// A board drawn for falls, shown.
    void Show(const std::vector<std::string_view>& rows) {
        BindAsleep<LevelBuilder>();
        BuildRows(rows);
        ShowBoard();
    }

    // Fills `gridAnimator` while the board is being built, so ShowBoard can run only after that.
    void AddBeforeCells() override {
        gridAnimator = Instantiate<GridAnimator>(R"({"components": [
            {"type": "GridAnimator", "_stabilizationOrder": "Board/Orders#ShowGravity"}, {"type": "GridPresentersSorter"}]})");
    }

    /// The board's animator shows the board, which counts as at rest from then on.
    void ShowBoard() {
        RunFrames();
        gridAnimator->PlayAnimation(SimpleAnimationType::Show);
        // Waits for both conditions, since an animation that has ended does not by itself mean a
        // stable field, and the hint wave's timing is measured from rest.
        ASSERT_TRUE(RunUntil([this] { return !gridAnimator->IsAnimating() && stabilizationSystem->IsFieldStable(); }));
    }

    // An enabled renderer is what the tests take for a lit arrow.
    Ref<SpriteRenderer> Arrow(int x, int y) const {
        return CellAt(x, y)->Presenter()->GravityPresenter()->GetComponent<SpriteRenderer>();
    }

    /// Runs that long, and tells which arrows lit up, in order, as "xy" pairs.
    std::string LitArrows(double seconds) {
        std::string lit;
        // Remembers the previous frame, so that an arrow lit for many frames is reported once,
        // when it goes from off to on. Arrows that light in the same frame are listed in the order
        // of the grid's cells.
        std::vector<bool> wasLit(grid->Cells().size(), false);
        for (double time = 0; time < seconds; time += FrameSeconds) {
            RunFrames();
            for (std::size_t i = 0; i < grid->Cells().size(); ++i) {
                const Ref<CellComponent>& cell = grid->Cells()[i];
                const bool isLit = Arrow(cell->GridPosition().x, cell->GridPosition().y)->IsEnabled();
                if (isLit && !wasLit[i]) {
                    lit +=
                        fmt::format("{}{}{}", lit.empty() ? "" : " ", cell->GridPosition().x, cell->GridPosition().y);
                }
                wasLit[i] = isLit;
            }
        }
        return lit;
    }

    /// A view for the chip whose animator takes the nudges.
    Ref<Animator> GiveView(const Ref<ChipComponent>& chip) {
        const Ref<ChipPresenter> view = Instantiate<ChipPresenter>(R"({"components": [
            {"type": "Animator", "_graph": "Test/Nudges"}, {"type": "ChipAnimatorController"},
            {"type": "ChipPresenter", "_animatorController": ".", "_impactPriority": "Test/ViewPriority"}]})");
        // Links chip and view from both sides. The ping test sets only the view's side, which is
        // enough for taps.
        chip->SetPresenter(view);
        view->SetChip(chip);
        return view->GetComponent<Animator>();
    }

    Ref<GridAnimator> gridAnimator;
};

TEST_F(CellViewTest, AnArrowFlashesForEveryGravityAndNudgesAFallingChipOnlyAlongAStraightOne) {
    // Each cell's gravity, by its `Direction` number; the chips can all fall but the one held at the left.
    Show({"1a 2b 3c", "4# 5d 6e", "7f 8g 4h"});
    // Past the hint wave that follows the show.
    RunSeconds(1);
    struct Case {
        Vector2Int cell;
        const char* nudge;
    };
    // The rows given to Show run from top to bottom, so "1a" is the cell at (0, 2). Gravities 1 to
    // 4 are the straight ones and 5 to 8 leave the animator in "Idle". Gravity 4 occurs twice: the
    // free chip at (2, 0) goes to "Right", while the held one at (0, 1) stays "Idle".
    const std::array cases{Case{{0, 2}, "Up"},   Case{{1, 2}, "Down"}, Case{{2, 2}, "Left"},
                           Case{{0, 1}, "Idle"}, Case{{1, 1}, "Idle"}, Case{{2, 1}, "Idle"},
                           Case{{0, 0}, "Idle"}, Case{{1, 0}, "Idle"}, Case{{2, 0}, "Right"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("the cell at ({}, {})", test.cell.x, test.cell.y));
        const Ref<Animator> view = GiveView(ChipAt(test.cell.x, test.cell.y));
        RunFrames();
        // The arrow must be dark beforehand, or the check after PlayAnimation would not prove that
        // the call lit it.
        ASSERT_FALSE(Arrow(test.cell.x, test.cell.y)->IsEnabled());
        EXPECT_NO_THROW(CellAt(test.cell.x, test.cell.y)->Presenter()->GravityPresenter()->PlayAnimation());
        EXPECT_TRUE(Arrow(test.cell.x, test.cell.y)->IsEnabled());
        // The arrow lights within the call, but the animator's state is read after a frame has
        // run.
        RunFrames();
        EXPECT_EQ(view->CurrentStateName(), test.nudge);
        RunSeconds(0.3);
        EXPECT_FALSE(Arrow(test.cell.x, test.cell.y)->IsEnabled()) << "the flash has ended";
    }
}

TEST_F(CellViewTest, TheHintWaveRunsUpstreamFirstAndAgainAfterTenQuietSecondsCountedFromTheLastRest) {
    // One column falling up: the wave starts at the bottom, where chips come from.
    Show({"^.", "^.", "^."});
    EXPECT_EQ(LitArrows(0.5), "00 01 02") << "the first wave follows the show";
    // Together with the half second before, this reaches 9.5 s, just short of the ten; the next
    // second crosses it.
    EXPECT_EQ(LitArrows(9), "");
    EXPECT_EQ(LitArrows(1), "00 01 02") << "ten seconds at rest";

    // The field is busy and again at rest within one frame, after the pending wait has looked: the wait starts over.
    RunSeconds(5);
    const auto process = Assets::Load<CellProcessType>("Board/Impacts#ImpactBegun");
    gridAnimator->CallLater(0, [this, process] {
        CellAt(0, 1)->BeginProcess(process);
        CellAt(0, 1)->EndProcess(process);
    });
    // Five seconds of the earlier wait had already passed, so without a restart its wave would
    // fall inside these 9.5 s. The following second passes ten seconds from the new rest.
    EXPECT_EQ(LitArrows(9.5), "") << "a wave ten seconds after the earlier rest";
    EXPECT_EQ(LitArrows(1), "00 01 02");

    // A move in the wait puts the wave off for good.
    RunSeconds(5);
    CellAt(0, 1)->BeginProcess(process);
    // Eleven seconds would be enough for a wave if the field were at rest, but the open process
    // keeps it busy.
    EXPECT_EQ(LitArrows(11), "");
    CellAt(0, 1)->EndProcess(process);
}

TEST_F(CellViewTest, ADisabledCellStartsNoTapOrDragButLetsOneThatBeganEnd) {
    BindSceneComponents<GravitySystem>();
    Build({"R"}, {.boardComponents = R"(, {"type": "GravitySystem"})", .cellTemplate = "Test/TouchedCell"});
    ShowBoard();
    const Ref<CellComponent> cell = CellAt(0, 0);
    const Ref<CellPresenter> view = cell->Presenter();
    std::string heard;
    view->CellTapped += {this, [&](Ref<CellComponent> /*cell*/) { heard += "tap "; }};
    view->CellSwipeStarted += {this, [&](Ref<CellPresenter> /*view*/) { heard += "start "; }};
    view->CellSwipeCompleted += {this, [&](Ref<CellPresenter> /*view*/) { heard += "end "; }};
    RunFrames();

    // The enabled round comes first and proves that the listeners are connected, so the silence of
    // the disabled round means something. In that round "end " must still arrive, or a drag begun
    // before the disabling would stay open.
    for (const bool isEnabled : {true, false}) {
        SCOPED_TRACE(isEnabled ? "enabled" : "disabled");
        cell->TouchController()->SetEnabled(isEnabled);
        heard.clear();
        // Raises the gestures' events directly, so no pointer input has to be simulated.
        cell->GetComponent<TapGesture>()->Tapped.Raise();
        cell->GetComponent<TransformGesture>()->TransformStarted.Raise();
        cell->GetComponent<TransformGesture>()->TransformCompleted.Raise();
        EXPECT_EQ(heard, isEnabled ? "tap start end " : "end ");
    }
}

TEST_F(CellViewTest, APingViewAnswersTapsOnTheCellOfTheChipThatItPresentsWhereverThatChipGoes) {
    Bind(Assets::Load<GameControl>("Controls/Controls#ChipPing"), "ChipPingActivityControl");
    BindSceneComponents<GravitySystem>();
    Build({"RG"}, {.boardComponents = R"(, {"type": "GravitySystem"})", .cellTemplate = "Test/TouchedCell"});
    ShowBoard();
    const Ref<ChipPresenter> view = Instantiate<ChipPresenter>(R"({"components": [
        {"type": "ChipPresenter", "_impactPriority": "Test/ViewPriority"}, {"type": "RecordingPingPresenter"}]})");
    const Ref<RecordingPingPresenter> ping = view->GetComponent<RecordingPingPresenter>();
    const Ref<ChipComponent> red = ChipAt(0, 0);
    const Ref<ChipComponent> green = ChipAt(1, 0);
    // Taps both cells each time, so that a ping from the wrong cell would show up as well as a
    // missing one. Clearing first keeps the rounds apart.
    const auto tapBoth = [this, ping] {
        ping->pinged.clear();
        for (const int x : {0, 1}) {
            CellAt(x, 0)->GetComponent<TapGesture>()->Tapped.Raise();
        }
        return ping->pinged;
    };

    view->SetChip(red);
    EXPECT_THAT(tapBoth(), testing::IsEmpty()) << "only while the level is being played";
    const auto playing = stabilizationSystem->GetComponent<GameControlsSystem>()->EnableMode(
        Assets::Load<GameControlsMode>("Controls/Modes#Playing"));
    EXPECT_THAT(tapBoth(), testing::ElementsAre(Vector2Int(0, 0)));
    CellAt(0, 0)->GetComponent<ChipContainerComponent>()->SwapChips(
        CellAt(1, 0)->GetComponent<ChipContainerComponent>(), ChipMovementType::Immediate);
    ASSERT_EQ(red->Cell(), CellAt(1, 0));
    EXPECT_THAT(tapBoth(), testing::ElementsAre(Vector2Int(1, 0))) << "the tap moved with the chip";
    // After the swap green is at (0, 0) and red at (1, 0), so the expected position changes back
    // although no chip moves here.
    view->SetChip(green);
    EXPECT_THAT(tapBoth(), testing::ElementsAre(Vector2Int(0, 0))) << "only the presented chip's cell";
}

TEST_F(CellViewTest, AChipViewsPartInTheBoardsShowFollowsItsChipFromCellToCellOnlyWhileEnabled) {
    Show({"2a 2b"});
    const Ref<ChipPresenter> view = Instantiate<ChipPresenter>(R"({"components": [
        {"type": "ChipPresenter", "_impactPriority": "Test/ViewPriority"}, {"type": "ChipGridPresenter"}]})");
    const Ref<ChipGridPresenter> part = view->GetComponent<ChipGridPresenter>();
    const Ref<ChipComponent> chip = ChipAt(0, 0);
    chip->SetPresenter(view);
    view->SetChip(chip);
    RunFrames();
    const auto swap = [this] {
        CellAt(0, 0)->GetComponent<ChipContainerComponent>()->SwapChips(
            CellAt(1, 0)->GetComponent<ChipContainerComponent>(), ChipMovementType::Immediate);
        RunFrames();
    };

    swap();
    ASSERT_EQ(chip->Cell(), CellAt(1, 0));
    // From here the part stays registered at (1, 0), where the first swap took it, while the
    // second swap returns the chip to (0, 0).
    part->SetEnabled(false);
    swap();
    ASSERT_EQ(chip->Cell(), CellAt(0, 0));
    // Unregister's result tells whether the part was registered at that position. The false at (0,
    // 0) and the true at (1, 0) together show where the part was left.
    EXPECT_FALSE(gridAnimator->Unregister({0, 0}, part)) << "a disabled part does not follow";
    EXPECT_TRUE(gridAnimator->Unregister({1, 0}, part)) << "an enabled one does";
}

}
}
