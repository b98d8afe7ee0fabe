/*
 * Plays the tutorial on one row of chips and checks which cells accept touches, which parts are
 * visible and what is stored as completed. `Start` sets the level index and then instantiates the
 * controller, which decides while loading whether to teach. `Hit` raises a chip's impact event
 * directly, in place of a real move, and that ends a running tutorial. The level selection is
 * shared with the context, so a test can move it on while the controller lives.
 */
#include "Engine/Files/Preferences.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Game/Tutorial/TutorialController.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Cell/CellTouchController.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Chip/ChipContainerComponent.h"
#include "Match3/Grid/GridSystem.h"
#include "Tests/Game/LevelStandIns.h"
#include "Tests/Support/ContextTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

/// A row of four cells at y = 3, each with a chip, and the tutorial's darkening, masks and hand.
class TutorialControllerTest : public ContextTest {
protected:
    TutorialControllerTest() {
        grid =
            Spawn(
                R"({"active": false, "components": [{"type": "GridSystem", "_width": 6, "_height": 6, "_cellWidth": 1, "_cellHeight": 1}]})")
                ->GetComponent<GridSystem>();
        // The cells cover x from 2 to 5, which includes the pairs that the tutorials point at.
        for (int x = 2; x <= 5; ++x) {
            // The text passes through fmt, so doubled braces stand for single ones and the lone
            // pair takes x.
            const Ref<GameObject> cellObject = Spawn(fmt::format(
                R"({{"active": false, "name": "Cell{}", "components": [
                    {{"type": "CellComponent", "_container": ".", "_touchController": "."}},
                    {{"type": "ChipContainerComponent"}}, {{"type": "CellTouchController"}}]}})",
                x));
            const Ref<ChipComponent> chip =
                Spawn(R"({"active": false, "components": [{"type": "ChipComponent"}]})")->GetComponent<ChipComponent>();
            cellObject->GetComponent<ChipContainerComponent>()->SetChipSilently(chip);
            grid->InsertCell({x, 3}, cellObject->GetComponent<CellComponent>());
        }
        Bind(grid);
        Bind<ILevelSelection>(selection);
    }

    /// `hand` holds the fields of the hand's slide.
    Ref<TutorialController> Start(int level, const std::string& hand = R"("moveTime": 1)") {
        // The index has to be set before the controller is instantiated, because the darkening is
        // already switched on or left off when that call returns.
        selection->index = level;
        // `hand` is pasted between two commas, so it must hold at least one field and no comma at
        // either end. Level index 2 takes its cells from this content, with the first at x = 4 and
        // the second at x = 3. If loading throws, `tutorial` keeps its former value.
        tutorial = Instantiate<TutorialController>(R"({"name": "Tutorial", "components": [{"type": "TutorialController",
            "_fadeScreenSpriteRenderer": "./Fade", "handPivot": "./Hand", "handSpriteRenderer": "./Hand",
            "fadeScreen": "./Fade", "firstCellFadeMask": "./MaskA", "secondCellFadeMask": "./MaskB", )" +
                                                   hand + R"(,
            "CellsForTutorialOnLevel_2": {"firstCell": [4, 3], "secondCell": [3, 3]}}],
            "children": [{"name": "Fade", "active": false, "components": [{"type": "SpriteRenderer"}]},
                {"name": "Hand", "components": [{"type": "SpriteRenderer"}]},
                {"name": "MaskA", "active": false}, {"name": "MaskB", "active": false}]})");
        return tutorial;
    }

    Ref<CellComponent> Cell(int x) const { return grid->GetCell({x, 3}); }
    void Hit(int x) const { Cell(x)->Chip()->Impacted.Raise(Cell(x)->Chip(), nullptr); }
    Ref<GameObject> Part(const std::string& name) const {
        return tutorial->GetTransform()->Find(name)->GetGameObject();
    }

    // Listed from x = 2 to x = 5, so true, true, false, false means that cells 2 and 3 accept
    // touches.
    std::vector<bool> TouchableCells() const {
        std::vector<bool> touchable;
        for (int x = 2; x <= 5; ++x) {
            touchable.push_back(Cell(x)->TouchController()->IsEnabled());
        }
        return touchable;
    }

    static Preferences& Prefs() { return Services::Get<Preferences>(); }

    Ref<GridSystem> grid;
    std::shared_ptr<FixedLevelSelection> selection = std::make_shared<FixedLevelSelection>();
    Ref<TutorialController> tutorial;
};

TEST_F(TutorialControllerTest, EachOfTheFirstThreeLevelsTeachesItsMoveUntilItHasBeenMadeOnce) {
    struct Case {
        // An empty value means that the key does not exist, which must act like a stored 0.
        std::optional<int> stored;
        int level;
        bool isShown;
        int storedAfterHit;
    };
    // The stored number is the level index plus one of the tutorial last completed. In these cases
    // a tutorial is shown when the index is below 3 and the stored number is not above it: 1
    // stored at index 1 shows it and stores 2, while 2 stored at index 1 does not. Index 3 has no
    // tutorial, so its hit leaves 0.
    const std::vector<Case> cases{
        {{}, 0, true, 1}, {1, 0, false, 1}, {0, 1, true, 2},  {2, 1, false, 2}, {1, 1, true, 2},
        {0, 2, true, 3},  {2, 2, true, 3},  {3, 2, false, 3}, {0, 3, false, 0}, {{}, 4, false, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("level {} with {}", test.level, test.stored ? std::to_string(*test.stored) : "none"));
        // The former case leaves its number behind, and the cases without a stored value need the
        // key to be gone.
        Prefs().DeleteKey(TutorialController::LastTutorialCompletedKey);
        if (test.stored) {
            Prefs().SetInt(TutorialController::LastTutorialCompletedKey, *test.stored);
        }
        Start(test.level);
        EXPECT_EQ(Part("Fade")->IsActiveSelf(), test.isShown);
        // The first cell is at x = 4 for index 2, as the content says, and at x = 2 otherwise.
        // Where no tutorial is shown, the same hit must change nothing.
        const int first = test.level == 2 ? 4 : 2;
        Hit(first);
        EXPECT_EQ(Prefs().GetInt(TutorialController::LastTutorialCompletedKey, 0), test.storedAfterHit);
        EXPECT_THAT(TouchableCells(), testing::Each(true));
        // The board is shared by the cases, so the old controller goes before the next one is
        // started on the same cells.
        GetInstantiator().DisposeGameObject(tutorial->GetGameObject());
    }
}

TEST_F(TutorialControllerTest, OnlyTheTwoCellsTakeTouchesUntilOneIsHitAndThenTheBoardIsFree) {
    Start(0);
    EXPECT_THAT(TouchableCells(), testing::ElementsAre(true, true, false, false));
    EXPECT_TRUE(Part("MaskA")->IsActiveSelf() && Part("MaskB")->IsActiveSelf());
    const Vector3 first = Cell(2)->GetTransform()->Position();
    const Vector3 second = Cell(3)->GetTransform()->Position();
    // Later checks read the hand's progress from x alone, which needs the cells to be one unit
    // apart along that axis.
    ASSERT_EQ(second - first, Vector3(1, 0, 0));
    EXPECT_EQ(Part("MaskA")->GetTransform()->Position(), first + Vector3(0, 0.2F, 0));
    EXPECT_EQ(Part("MaskB")->GetTransform()->Position(), second + Vector3(0, 0.2F, 0));
    EXPECT_FALSE(Part("Hand")->IsActiveSelf());

    // Long enough for the darkening to finish and the hand to appear. The strict bounds below need
    // the looping hand to be between the cells at this moment, so another wait or `moveTime` could
    // put it on an end and fail them.
    RunSeconds(2.5);
    const Ref<SpriteRenderer> fade = Part("Fade")->GetComponent<SpriteRenderer>();
    EXPECT_NEAR(fade->GetColor().a, 0.7803922F, 1e-5);
    ASSERT_TRUE(Part("Hand")->IsActiveSelf());
    const float handX = Part("Hand")->GetTransform()->Position().x;
    EXPECT_GT(handX, first.x);
    EXPECT_LT(handX, second.x);

    // Hits the second cell; either of the two ends the tutorial.
    Hit(3);
    EXPECT_THAT(TouchableCells(), testing::Each(true));
    for (const char* part : {"Fade", "MaskA", "MaskB", "Hand"}) {
        EXPECT_FALSE(Part(part)->IsActiveSelf()) << part;
    }
    // The hand is hidden by now, but a slide left running would still move its transform, so the
    // position is compared as well.
    const Vector3 stoppedAt = Part("Hand")->GetTransform()->Position();
    RunSeconds(0.5);
    EXPECT_EQ(Part("Hand")->GetTransform()->Position(), stoppedAt);
}

TEST_F(TutorialControllerTest, AHandThatWouldLoopWithoutTakingTimeIsRefusedAsContent) {
    // Neither text sets `loop`, so looping is the default, and a loop needs a time above zero.
    for (const char* hand : {R"("moveTime": 0)", R"("moveTime": -1)"}) {
        SCOPED_TRACE(hand);
        // Refused while loading, so that no frame ever runs the hand.
        try {
            Start(0, hand);
            ADD_FAILURE() << "accepted";
            // Reached if the content was accepted; the controller is removed before a frame can
            // run it.
            GetInstantiator().DisposeGameObject(tutorial->GetGameObject());
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("the hand of the tutorial 'Tutorial' must take some time"));
        }
    }
    // Without a loop the hand ends at once, and the game goes on.
    Start(0, R"("moveTime": 0, "loop": false)");
    RunSeconds(2.5);
    EXPECT_TRUE(Part("Hand")->IsActiveSelf());
}

TEST_F(TutorialControllerTest, AHitDuringTheDarkeningKeepsTheHandAway) {
    Start(0);
    // Half a second falls within the darkening. The wait that follows is longer than the 2.5
    // seconds after which the hand is visible in an undisturbed tutorial, so a hand that was
    // merely delayed would be caught.
    RunSeconds(0.5);
    Hit(2);
    RunSeconds(3);
    EXPECT_FALSE(Part("Hand")->IsActiveSelf());
    EXPECT_EQ(Part("Fade")->GetComponent<SpriteRenderer>()->GetColor().a, 0);
}

TEST_F(TutorialControllerTest, TheOtherChipHitLaterMarksNoFurtherTutorialDone) {
    Start(0);
    Hit(2);
    EXPECT_EQ(Prefs().GetInt(TutorialController::LastTutorialCompletedKey), 1);
    // The chain went on to win the level, which selected the next one, whose tutorial must still come.
    selection->NextLevelIndex();
    // If this hit read the level anew, it would store 2, and the tutorial of index 1 would then
    // count as done before it was shown.
    Hit(3);
    EXPECT_EQ(Prefs().GetInt(TutorialController::LastTutorialCompletedKey), 1);
}

}
}
