/*
 * Follows the popups at the end of a level from opening to the answer they give: out of moves,
 * mission complete, quit and the fallback offer. The fixture's answers list collects the replies
 * to each out-of-moves request, true when the level goes on and false when it is lost. Most
 * replies arrive once a popup has finished hiding, so the tests run half a second before they read
 * them. Other and Overview serve as neighbouring popups that may or may not affect the one under
 * test.
 */
#include "Core/DependencyInjection/Context.h"
#include "Core/Inventory/ProductPack.h"
#include "Engine/Interface/Button.h"
#include "Game/Popups/MissionCompletePopup.h"
#include "Game/Popups/QuitPopup.h"
#include "Game/UI/FallbackOfferControllerDefault.h"
#include "Match3/LevelCompletion/LevelCompletionSystem.h"
#include "Match3/LevelCompletion/LevelRewardSequence.h"
#include "Tests/Game/Popups/PopupScenesTest.h"

namespace Kestrane::Tests {
namespace {

class LevelEndPopupTest : public PopupScenesTest {};

TEST_F(LevelEndPopupTest, WithoutAVideoTheOutOfMovesPopupOffersNothingAndReportsALossWhenClosed) {
    const Ref<OutOfMovesPopup> popup = RunOutOfMoves("OutOfMovesNoAds");
    ASSERT_TRUE(popup && popup->IsShown());
    EXPECT_FALSE(popup->IsAdsActive());
    EXPECT_FALSE(popup->GetProductPack());
    EXPECT_FALSE(popup->GetTransform()->Find("Video")->GetGameObject()->IsActiveSelf());
    // Being shown is not yet an answer; the loss is reported after the popup has been hidden.
    EXPECT_TRUE(answers.empty());
    popups->Hide(popup);
    RunSeconds(0.5);
    EXPECT_THAT(answers, testing::ElementsAre(false));
}

TEST_F(LevelEndPopupTest, WhenThePackOfMovesIsGivenThePopupClosesAndTheLevelGoesOnOnce) {
    const Ref<OutOfMovesPopup> popup = RunOutOfMoves("OutOfMoves");
    ASSERT_TRUE(popup && popup->IsShown());
    EXPECT_TRUE(popup->IsAdsActive());
    EXPECT_EQ(popup->GetProductPack(), Assets::Load<ProductPack>("Pop/Data#Moves"));
    EXPECT_TRUE(popup->GetTransform()->Find("Video")->GetGameObject()->IsActiveSelf());

    // Opening and hiding a second popup raises hide notices that do not concern this one, which
    // must go on waiting.
    Open("Other");
    popups->Hide(Scene("Other"));
    RunSeconds(0.5);
    EXPECT_TRUE(answers.empty()) << "another popup's closing is not this one's";

    GivePack();
    // The decision changes as soon as the pack is given, while the answer follows the hiding.
    EXPECT_EQ(popup->Decision(), PurchaseDecision::Continue);
    RunSeconds(0.5);
    EXPECT_FALSE(popups->IsShowingPopup(Scene("OutOfMoves")));
    EXPECT_THAT(answers, testing::ElementsAre(true));
}

TEST_F(LevelEndPopupTest, APopupThatHidesAtOnceStillReportsTheGivenPack) {
    const Ref<OutOfMovesPopup> popup = RunOutOfMoves("OutOfMovesInstant");
    ASSERT_TRUE(popup && popup->IsShown());
    GivePack();
    // No time is run after the pack is given. The decision must therefore be made before the
    // hiding starts, or this popup would report a loss.
    EXPECT_THAT(answers, testing::ElementsAre(true));
}

TEST_F(LevelEndPopupTest, AVideoWatchedToTheEndGivesTheMovesAndTheLevelGoesOn) {
    const Ref<OutOfMovesPopup> popup = RunOutOfMoves("OutOfMoves");
    popup->ShowRewardVideo();
    EXPECT_EQ(popup->Decision(), PurchaseDecision::Continue);
    // The button is switched off once the video has been used, so that a second one cannot be
    // asked for while the popup closes.
    EXPECT_FALSE(popup->GetTransform()->Find("Video")->GetComponent<Button>()->IsInteractable());
    RunSeconds(0.5);
    EXPECT_THAT(answers, testing::ElementsAre(true));
}

TEST_F(LevelEndPopupTest, AVideoClosedEarlyLeavesTheChoiceToThePlayer) {
    // This has to be set before the video is shown; the viewer otherwise watches to the end.
    Services::Get<ReadyVideoPlacement::Viewer>().watchesToTheEnd = false;
    const Ref<OutOfMovesPopup> popup = RunOutOfMoves("OutOfMoves");
    popup->ShowRewardVideo();
    RunSeconds(0.5);
    EXPECT_TRUE(popup->IsShown());
    // An unfinished video leaves the decision at Close, so hiding the popup afterwards counts as a
    // loss. The button stays off here too.
    EXPECT_EQ(popup->Decision(), PurchaseDecision::Close);
    EXPECT_FALSE(popup->GetTransform()->Find("Video")->GetComponent<Button>()->IsInteractable());
    popups->Hide(popup);
    RunSeconds(0.5);
    EXPECT_THAT(answers, testing::ElementsAre(false));
}

TEST_F(LevelEndPopupTest, EachAskCarriesItsOwnAnswerAndAnEarlierOneIsNotCalledAgain) {
    // The two requests end differently, so a reply sent twice or to the earlier request would
    // change the list from true, false.
    for (const bool isGiven : {true, false}) {
        const Ref<OutOfMovesPopup> popup = RunOutOfMoves("OutOfMoves");
        if (isGiven) {
            GivePack();
        } else {
            popups->Hide(popup);
        }
        RunSeconds(0.5);
    }
    EXPECT_THAT(answers, testing::ElementsAre(true, false));
    // Nothing is waiting for an answer now, so a pack given here must add no third entry.
    GivePack();
    EXPECT_THAT(answers, testing::ElementsAre(true, false)) << "a closed popup hears the pack no more";
}

TEST_F(LevelEndPopupTest, AWonLevelShowsItsPopupWithTheSequencesEndAsItsArgument) {
    int ended = 0;
    // Raised as the reward sequence would do it, with the scene to show and a callback for its
    // end. The callback has to reach the popup's arguments.
    Find<LevelRewardSequence>()->OnCompleteUI.Raise(Scene("Other"), [&ended] { ++ended; });
    RunSeconds(0.5);
    ASSERT_TRUE(popups->IsShowingPopup(Scene("Other")));
    const auto args = Cast<MissionCompletePopup::Args>(popups->GetPopupArgs(Scene("Other")));
    ASSERT_TRUE(args);
    args->SequenceEnded();
    // The count also shows that merely opening the popup did not end the sequence, as that would
    // make it 2.
    EXPECT_EQ(ended, 1);
}

TEST_F(LevelEndPopupTest, TheQuitPopupAnswersItsCallerAndMakesWayForTheGoalsOverview) {
    const auto args = std::make_shared<QuitPopup::Args>();
    std::vector<bool> quitAnswers;
    args->QuitAcceptCallback = [&quitAnswers](bool isAccepted) { quitAnswers.push_back(isAccepted); };
    const Ref<QuitPopup> quit = Open<QuitPopup>("Quit", args);
    ASSERT_TRUE(quit && quit->IsShown());
    quit->RaiseQuitAcceptCallback(false);
    EXPECT_THAT(quitAnswers, testing::ElementsAre(false));

    // An ordinary popup leaves Quit open beneath it, whereas the goals overview closes it.
    Open("Other");
    EXPECT_TRUE(quit->IsShown());
    popups->Hide(Scene("Other"));
    Open("Overview");
    EXPECT_FALSE(popups->IsShowingPopup(Scene("Quit")));
}

TEST_F(LevelEndPopupTest, TheFallbackOfferShowsItsPopupAndReportsWhenItHasGone) {
    WriteContent("Pop/Offer.asset.json",
                 R"({"type": "FallbackOfferControllerDefault", "id": "pop.offer", "_offerPopup": "Pop/Refs#Other"})");
    const auto context = SceneManager::FindByName("Level")->RootObjects().front()->GetComponent<Context>();
    std::shared_ptr<FallbackOfferController::Instance> offer =
        Assets::Load<FallbackOfferControllerDefault>("Pop/Offer")->CreateInstance(*context->GetInstantiator());
    int finished = 0;
    offer->ShowOffer([&finished] { ++finished; });
    // The test's reference is dropped while the popup is still opening. The callback must survive
    // that until the popup has been hidden.
    offer = nullptr;
    RunSeconds(0.5);
    ASSERT_TRUE(popups->IsShowingPopup(Scene("Other"))) << "the offer goes on without its caller";
    EXPECT_EQ(finished, 0);
    popups->Hide(Scene("Other"));
    RunSeconds(0.5);
    EXPECT_EQ(finished, 1);
}

TEST_F(LevelEndPopupTest, TheQuitPopupGoesAwayWhenTheLevelStartsBeingWon) {
    const Ref<QuitPopup> quit = Open<QuitPopup>("Quit");
    ASSERT_TRUE(quit && quit->IsShown());
    // The popup was opened without arguments, so it has to close on the level's state alone, with
    // no caller to answer.
    Services::Get<ScriptedCompletionRule>().Enter(LevelCompletionState::Succeeding);
    RunSeconds(0.5);
    EXPECT_FALSE(popups->IsShowingPopup(Scene("Quit")));
}

}
}
