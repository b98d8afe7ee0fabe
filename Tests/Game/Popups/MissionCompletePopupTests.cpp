/*
 * Shows the popup of a won level and tries its two ways out, a tap that ends the reward sequence
 * and a button that loads the next level. Both depend on a delay after which a hint appears, and
 * taking one way shuts the other. Taps and clicks are raised as events, so the popup itself has to
 * refuse those that come too early or too late.
 */
#include "Engine/Input/TapGesture.h"
#include "Engine/Interface/Button.h"
#include "Game/Popups/MissionCompletePopup.h"
#include "Match3/Grid/GridAnimator.h"
#include "Tests/Game/Popups/PopupScenesTest.h"

namespace Kestrane::Tests {
namespace {

class MissionCompletePopupTest : public PopupScenesTest {
protected:
    // Has to run before the other helpers, which look up parts in the popup it stores.
    Ref<MissionCompletePopup> Win() {
        // Subscribed before the popup is shown, so that the board's hiding animation is recorded.
        Find<GridAnimator>()->AnimationStarting +=
            [this](SimpleAnimationType type) { boardAnimations.push_back(type); };
        const auto args = std::make_shared<MissionCompletePopup::Args>();
        args->SequenceEnded = [this] { ++sequenceEnds; };
        popups->Show(Scene("MissionComplete"), args);
        // Long enough for the popup to be shown, yet short of the delay before the hint.
        RunSeconds(0.3);
        popup = popups->GetPopup(Scene("MissionComplete")).As<MissionCompletePopup>();
        return popup;
    }

    Ref<GameObject> Part(const std::string& name) const { return popup->GetTransform()->Find(name)->GetGameObject(); }
    void Tap() const { Part("Tap")->GetComponent<TapGesture>()->Tapped.Raise(); }
    Ref<Button> NextLevel() const { return Part("Next")->GetComponent<Button>(); }
    static int NextLevelLoads() { return Find<RecordingLoadingSequence>()->nextLevelLoads; }

    Ref<MissionCompletePopup> popup;
    std::vector<SimpleAnimationType> boardAnimations;
    int sequenceEnds = 0;
};

TEST_F(MissionCompletePopupTest, ATapOnceTheHintIsUpFinishesThePopupAndASecondTapDoesNothing) {
    Win();
    ASSERT_TRUE(popup && popup->IsShown());
    EXPECT_THAT(boardAnimations, testing::ElementsAre(SimpleAnimationType::Hide));
    EXPECT_FALSE(Part("Hint")->IsActiveSelf());
    EXPECT_TRUE(NextLevel()->IsInteractable());

    Tap();
    RunFrames(2);
    EXPECT_EQ(sequenceEnds, 0) << "too early: the tap is not heard before the hint";
    RunSeconds(0.5);
    EXPECT_TRUE(Part("Hint")->IsActiveSelf());
    Tap();
    RunFrames(2);
    EXPECT_EQ(sequenceEnds, 1);
    EXPECT_FALSE(NextLevel()->IsInteractable());
    // The popup has been finished by the tap before, so this one must leave the count at 1.
    Tap();
    RunFrames(2);
    EXPECT_EQ(sequenceEnds, 1);
    EXPECT_EQ(NextLevelLoads(), 0);
}

TEST_F(MissionCompletePopupTest, TheNextLevelChosenBeforeTheHintLoadsOnceTheDelayHasPassed) {
    Win();
    NextLevel()->Clicked.Raise();
    // The choice is taken at once and locks the button, but the load waits for the delay: none
    // after two frames, one after a further half second.
    EXPECT_FALSE(NextLevel()->IsInteractable());
    RunFrames(2);
    EXPECT_EQ(NextLevelLoads(), 0);
    RunSeconds(0.5);
    EXPECT_EQ(NextLevelLoads(), 1);
    // The hint's delay is over, so this tap is refused because the next level was chosen, not
    // because it is early.
    Tap();
    RunFrames(2);
    EXPECT_EQ(NextLevelLoads(), 1);
    EXPECT_EQ(sequenceEnds, 0) << "the next level is the other way out";
}

}
}
