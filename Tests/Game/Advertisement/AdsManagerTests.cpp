/*
 * Runs ad requests through AdsManager against placements whose controllers merely wait on game
 * time, and checks the answers, analytics events, timeouts and cohort settings that result.
 * AdsManagerTest writes the content that names those placements, and a show reads its length and
 * outcome from the TestAdNetwork service, so a test changes an ad's behaviour there. Continue and
 * Session are offered only after LoadAds has run the manager's loading queue. AdsEditorScreenTest
 * is separate: it starts the editor screen's routines itself and steps their countdowns and
 * buttons.
 */
#include "Core/AB/CohortsManager.h"
#include "Core/Debug/CheatPanel.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/GameStates/GameStatesSystem.h"
#include "Core/Inventory/ProductPack.h"
#include "Core/Saves/SaveGroup.h"
#include "Core/SimpleAnimations/SimpleAnimation.h"
#include "Engine/Interface/Button.h"
#include "Engine/Text/Text.h"
#include "Game/Advertisement/AdsCohortData.h"
#include "Game/Advertisement/AdsEditorScreen.h"
#include "Game/Advertisement/AdsManager.h"
#include "Game/Advertisement/InterstitialAdShowerOnFocus.h"
#include "Game/Advertisement/InterstitialProgressManager.h"
#include "Game/Advertisement/IsRewardVideoAvailableCondition.h"
#include "Game/Advertisement/RewardedVideoButton.h"
#include "Match3/LevelCompletion/LevelCompleteChecker.h"
#include "Tests/Game/ServicesTest.h"
#include "Tests/Support/Throws.h"

namespace Kestrane::Tests {

/// How the test network's ads behave.
struct TestAdNetwork {
    // Read when a show begins, so it must be set before the request; changing it later does not
    // alter a show already running.
    float showSeconds = 1;
    // False plays a video closed early: the show still runs its full length but ends without
    // calling the reward callback.
    bool earnsReward = true;
};

/// A rewarded placement whose controller loads a video a second after it is asked to, as a network would.
class LoadingRewardedPlacement final : public RewardedVideoPlacement {
public:
    class LoadingController final : public RewardedVideoPlacementController {
    public:
        using RewardedVideoPlacementController::RewardedVideoPlacementController;

        Routine Load() override {
            co_await WaitForSeconds(1);
            // Set only after the wait, so the placement counts as not loaded for the first second.
            _isLoaded = true;
        }

        Routine Show(Action<> rewardReceived) override {
            // A copy taken before the wait, so the length and the reward of one show come from the
            // same settings.
            const TestAdNetwork network = Services::Get<TestAdNetwork>();
            co_await WaitForSeconds(network.showSeconds);
            if (network.earnsReward) {
                // Called before the routine ends. The manager reports a show that ends without
                // this call as "Closed" and answers its request with false.
                rewardReceived();
            }
        }
    };

    std::shared_ptr<Controller> CreateController(Instantiator& instantiator) override {
        return instantiator.InstantiateObject(std::make_shared<LoadingController>(Cast<Placement>(Shared(this))));
    }
};

// The interstitial counterpart: it loads in the same second and takes its length from the same
// service, but has no reward callback, so the end of the routine is all that Show reports.
class LoadingInterstitialPlacement final : public InterstitialPlacement {
public:
    class LoadingController final : public InterstitialPlacementController {
    public:
        using InterstitialPlacementController::InterstitialPlacementController;

        Routine Load() override {
            co_await WaitForSeconds(1);
            _isLoaded = true;
        }

        Routine Show() override { co_await WaitForSeconds(Services::Get<TestAdNetwork>().showSeconds); }
    };

    std::shared_ptr<Controller> CreateController(Instantiator& instantiator) override {
        return instantiator.InstantiateObject(std::make_shared<LoadingController>(Cast<Placement>(Shared(this))));
    }
};

// The fixture's content creates both placements by these type names, and the tests look them up by
// the base given second.
KESTRANE_TYPE(LoadingRewardedPlacement, RewardedVideoPlacement);
KESTRANE_TYPE(LoadingInterstitialPlacement, InterstitialPlacement);

namespace {

// Holds a manager with four placements, the services it works with, and a player in cohort A. No
// cohort data is listed for A, so the default data applies until a test loads another cohort.
class AdsManagerTest : public ServicesTest {
protected:
    AdsManagerTest() {
        // Continue and Session can load. Idle and Plain use the base placement types, which stay
        // unavailable even after LoadAds. Unlisted is left out of both the cohort data and the
        // manager's list below. Only Continue has a timeout, 600 seconds. ForB names a cohort but
        // no placements and no level group, which serves the test of missing settings.
        WriteContent("TestAds.assets.json", R"({
            "A": {"type": "UserCohort", "id": "test.ads.a"},
            "B": {"type": "UserCohort", "id": "test.ads.b"},
            "Continue": {"type": "LoadingRewardedPlacement", "id": "test.ads.continue", "_placementName": "continue"},
            "Session": {"type": "LoadingInterstitialPlacement", "id": "test.ads.session", "_placementName": "session"},
            "Idle": {"type": "RewardedVideoPlacement", "id": "test.ads.idle", "_placementName": "idle"},
            "Plain": {"type": "InterstitialPlacement", "id": "test.ads.plain", "_placementName": "plain"},
            "Unlisted": {"type": "LoadingRewardedPlacement", "id": "test.ads.unlisted", "_placementName": "unlisted"},
            "SessionAd": {"type": "GameControl", "id": "test.ads.control"},
            "Unlocked": {"type": "GameControlsMode", "id": "test.ads.mode", "_controls": [["#SessionAd", "Unlocked"]]},
            "AfterThird": {"type": "AbLevelRefGroup", "id": "test.ads.group", "_levels": ["TestLevels#Third"]},
            "Default": {"type": "AdsCohortData", "id": "test.ads.default", "_minLevelRefGroupForSessionAdLaunch": "#AfterThird",
                "_placementsData": [
                {"_placement": "#Continue", "_isAvailable": true, "_timeoutDuration": 600},
                {"_placement": "#Session", "_isAvailable": true},
                {"_placement": "#Idle", "_isAvailable": true}, {"_placement": "#Plain", "_isAvailable": true}]},
            "ForB": {"type": "AdsCohortData", "id": "test.ads.b.data", "_userCohort": "#B"},
            "Moves": {"type": "ProductPack", "id": "test.ads.moves"}})");
        Bind(Spawn(R"({"active": false, "components": [{"type": "CheatPanel"}]})")->GetComponent<CheatPanel>());
        Bind(Spawn(R"({"active": false, "components": [{"type": "SaveGroup"}]})")->GetComponent<SaveGroup>());
        BindLevels();
        checker =
            Bind(Spawn(R"({"components": [{"type": "LevelCompleteChecker"}]})")->GetComponent<LevelCompleteChecker>());
        controls = BindNewComponent<GameControlsSystem>();
        BindNewComponent<GameStatesSystem>();
        cohorts = Bind(Instantiate<CohortsManager>(
            R"({"components": [{"type": "CohortsManager", "_cohorts": ["TestAds#A", "TestAds#B"]}]})"));
        // Loading a saved record puts the player in a known cohort; the analytics test relies on
        // this when it expects "A" as the group.
        Load(*cohorts, R"({"Cohort": "test.ads.a"})");
        BindSceneComponents<AdsManager>();
        // The screen under Progress has Show and Hide clips of 0.5 seconds each, so an
        // interstitial takes 0.5 + 1 + 0.5 = 2 seconds with the network's default length. The
        // waits in the interstitial tests are built on that sum.
        manager = Instantiate<AdsManager>(R"({"components": [{"type": "AdsManager",
            "_placements": ["TestAds#Continue", "TestAds#Session", "TestAds#Idle", "TestAds#Plain"],
            "_cohortData": ["TestAds#ForB"], "_defaultCohortData": "TestAds#Default",
            "_interstitialProgressionManager": "./Progress", "_sessionAdGameControl": "TestAds#SessionAd"}],
            "children": [{"name": "Progress", "components": [{"type": "InterstitialProgressManager", "_screen": "./Screen"}],
                "children": [{"name": "Screen", "active": false, "components": [{"type": "SimpleAnimation",
                    "_animationClips": [["Show", {"length": 0.5}], ["Hide", {"length": 0.5}]]}]}]}]})");
    }

    /// Lets the controllers load their ads, as a connected network would have them do.
    void LoadAds() {
        // Two of the four listed placements take a second each to load, so 4.1 seconds is enough
        // even when they load one after the other.
        manager->StartRoutine(manager->AdsLoadingQueue());
        Pass(4.1);
    }

    // Appends each answer in the order it arrives, which lets a test tell a refusal given at once
    // from the result of a show that ends later. The vector is captured by reference and must
    // outlive the show.
    void ShowRewarded(const std::string& placement, std::vector<bool>& answers) {
        manager->ShowRewarded(Find<RewardedVideoPlacement>(placement), Assets::Load<ProductPack>("TestAds#Moves"),
                              [&answers](bool isEarned) { answers.push_back(isEarned); });
    }

    template <class T>
    static std::shared_ptr<T> Find(const std::string& name) {
        // Some tests compare the result with what the manager holds, which relies on repeated
        // loads of one name giving the same object.
        return Assets::Load<T>("TestAds#" + name);
    }

    /// Whole seconds on the wall clock, for comparing with saved times.
    void SetClock(int second) {
        clock->SetUtcNow({2024, 1, 1, 12, 0, second});
        RunFrames();
    }

    // True only when the video has loaded, the current cohort's data offers it and its timeout has
    // passed; the tests below take these away one at a time.
    bool IsContinueAvailable() const { return manager->IsRewardedAvailable(Find<RewardedVideoPlacement>("Continue")); }

    // Tests load a saved record into it to mark levels as completed, which opens the level gate of
    // the session ad.
    Ref<LevelCompleteChecker> checker;
    // Enabling the Unlocked mode here is what allows the SessionAd control.
    Ref<GameControlsSystem> controls;
    Ref<CohortsManager> cohorts;
    Ref<AdsManager> manager;
};

TEST_F(AdsManagerTest, WithoutANetworkNothingIsEverOfferedAndEveryRequestIsAnsweredAtOnce) {
    LoadAds();
    EXPECT_FALSE(manager->IsRewardedAvailable(Find<RewardedVideoPlacement>("Idle")));
    EXPECT_FALSE(manager->IsInterstitialAvailable(Find<InterstitialPlacement>("Plain")));
    std::vector<bool> answers;
    // A refused request still calls back, with false, before any time passes, so a caller waiting
    // for its answer is not left hanging.
    ShowRewarded("Idle", answers);
    int completions = 0;
    // The completion runs although no ad is shown, so whatever the caller does next still happens.
    manager->ShowInterstitial(Find<InterstitialPlacement>("Plain"), [&] { ++completions; });
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_EQ(completions, 1);
    Pass(3);
    EXPECT_TRUE(events.empty());
    // Asking about a placement the manager does not list is an error, unlike a listed one that
    // merely has no ad.
    EXPECT_THROW(manager->IsRewardedAvailable(Find<RewardedVideoPlacement>("Unlisted")), KeyNotFoundError);
}

TEST_F(AdsManagerTest, ARewardedVideoIsShownOnceAtATimeReportedAndThenRestsForItsTimeout) {
    EXPECT_FALSE(IsContinueAvailable()) << "nothing has loaded yet";
    LoadAds();
    EXPECT_TRUE(IsContinueAvailable());
    // Longer than a minute on purpose: a length built from the seconds part alone would be
    // reported as 15.
    Services::Get<TestAdNetwork>().showSeconds = 75;

    std::vector<bool> answers;
    ShowRewarded("Continue", answers);
    // The first show is still running, so this request is refused at once. Its false therefore
    // comes before the first request's true.
    ShowRewarded("Continue", answers);
    EXPECT_EQ(answers, std::vector{false});
    Pass(76);
    EXPECT_EQ(answers, (std::vector{false, true}));

    // Must stop the test on failure, because the next lines index both events.
    ASSERT_EQ(events.size(), 2U);
    const RecordedEvent& start = events[0];
    const RecordedEvent& watched = events[1];
    EXPECT_EQ(start.name, "ce_ad_watch_start");
    EXPECT_EQ(start.Keys(),
              (std::vector<std::string>{"place", "ad_type", "placement", "ab_test_group_id", "unique_ad_id"}));
    EXPECT_EQ(watched.name, "ce_ad_watch");
    EXPECT_EQ(watched.Keys(), (std::vector<std::string>{"place", "ad_type", "reward", "placement", "result", "length",
                                                        "ab_test_group_id", "unique_ad_id"}));
    EXPECT_EQ(watched.Get<std::string>("place"), "");
    EXPECT_EQ(watched.Get<std::string>("ad_type"), "RewardedVideo");
    EXPECT_EQ(watched.Get<std::string>("reward"), "Moves");
    EXPECT_EQ(watched.Get<std::string>("placement"), "continue");
    EXPECT_EQ(watched.Get<std::string>("result"), "Finished");
    EXPECT_EQ(watched.Get<int>("length"), 75) << "a show over a minute long keeps its minutes";
    EXPECT_EQ(watched.Get<std::string>("ab_test_group_id"), "A");
    // The shared id ties the end of a show to its start.
    EXPECT_EQ(watched.Get<std::string>("unique_ad_id"), start.Get<std::string>("unique_ad_id"));

    EXPECT_FALSE(IsContinueAvailable());
    // The timeout counts from the end of the show. One second has passed since then, so this
    // reaches 599 of 600 seconds; counted from the start it would be 674 and the video would be
    // back already.
    Pass(598);
    EXPECT_FALSE(IsContinueAvailable());
    // Now 602 seconds after the end, past the 600.
    Pass(3);
    EXPECT_TRUE(IsContinueAvailable());
}

TEST_F(AdsManagerTest, AVideoClosedEarlyEarnsNothingButStillRests) {
    LoadAds();
    // The default show of one second now ends without the reward callback, well within the 2
    // seconds passed below.
    Services::Get<TestAdNetwork>().earnsReward = false;
    std::vector<bool> answers;
    ShowRewarded("Continue", answers);
    Pass(2);
    EXPECT_EQ(answers, std::vector{false});
    ASSERT_EQ(EventsNamed("ce_ad_watch").size(), 1U);
    EXPECT_EQ(EventsNamed("ce_ad_watch")[0].Get<std::string>("result"), "Closed");
    // The timeout starts with the end of the show, whether or not the reward was earned.
    EXPECT_FALSE(IsContinueAvailable());
}

TEST_F(AdsManagerTest, ASavedTimeoutBlocksUntilItsMomentAndNoLongerInTheNextRunToo) {
    LoadAds();
    SetClock(10);
    // The clock stands at 12:00:10. A timeout one second ahead blocks, while one that falls on
    // this very second has already run out.
    for (const auto& [until, isAvailable] : {std::pair("01/01/2024 12:00:11", false), {"01/01/2024 12:00:10", true}}) {
        Load(*manager, std::string(R"({"timeouts": {"continue": ")") + until + R"("}})");
        EXPECT_EQ(IsContinueAvailable(), isAvailable) << until;
    }
    Load(*manager, "{}");
    EXPECT_TRUE(IsContinueAvailable()) << "a record without timeouts leaves them as they are";

    std::vector<bool> answers;
    ShowRewarded("Continue", answers);
    Pass(2);
    const std::string saved = Save(*manager);
    // An empty table clears the timeouts, whereas the record above with no table at all changes
    // nothing.
    Load(*manager, R"({"timeouts": {}})");
    EXPECT_TRUE(IsContinueAvailable());
    // The saved text alone must bring the block back, as the timeout in memory was cleared just
    // before.
    Load(*manager, saved);
    EXPECT_FALSE(IsContinueAvailable()) << saved;
}

TEST_F(AdsManagerTest, AnInterstitialCoversTheGameWhileItRunsAndNeverRests) {
    LoadAds();
    // The screen starts inactive, so the search has to include inactive objects.
    const Ref<GameObject> screen = manager->GetComponentInChildren<SimpleAnimation>(Inactive::Include)->GetGameObject();
    int completions = 0;
    const auto placement = Find<InterstitialPlacement>("Session");
    manager->ShowInterstitial(placement, [&] { ++completions; });
    EXPECT_TRUE(screen->IsActiveSelf());
    // The first request is still showing its screen, so this one is not queued: its completion
    // runs immediately, before the first one's.
    manager->ShowInterstitial(placement, [&] { ++completions; });
    EXPECT_EQ(completions, 1) << "the second is answered at once";
    EXPECT_TRUE(events.empty()) << "the ad starts once the screen is shown";

    // Covers the 0.5 second Show clip, the 1 second ad and the 0.5 second Hide clip, 2 seconds in
    // all.
    Pass(2.2);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(screen->IsActiveSelf());
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[1].Get<std::string>("ad_type"), "Interstitial");
    EXPECT_EQ(events[1].Get<std::string>("reward"), "");
    EXPECT_EQ(events[1].Get<int>("length"), 1);
    EXPECT_TRUE(manager->IsInterstitialAvailable(placement));
    EXPECT_EQ(Save(*manager).find("session"), std::string::npos) << "an interstitial has no timeout";
}

TEST_F(AdsManagerTest, APlayersCohortHasItsOwnSettingsAndAPlacementItLacksIsNeverOffered) {
    LoadAds();
    EXPECT_EQ(manager->GetCurrentCohortData(), Find<AdsCohortData>("Default"));
    EXPECT_TRUE(IsContinueAvailable());

    // The change applies at once, without loading the ads again. Continue is still loaded but ForB
    // has no entry for it, so it is no longer offered.
    Load(*cohorts, R"({"Cohort": "test.ads.b"})");
    EXPECT_EQ(manager->GetCurrentCohortData(), Find<AdsCohortData>("ForB"));
    EXPECT_FALSE(IsContinueAvailable());
    // Asking the data for a placement it lacks gives an entry with a zero timeout instead of
    // throwing.
    EXPECT_EQ(Find<AdsCohortData>("ForB")->GetPlacementData(Find<Placement>("Continue")).TimeoutDuration(),
              TimeSpan::Zero());
    EXPECT_FALSE(manager->LevelForSessionAdLaunchCompleted()) << "a gate without levels never opens";
}

TEST_F(AdsManagerTest, TheConditionAsksAnewAtEveryReadAndAnnouncesOnlyWhenTold) {
    const auto condition = Instantiate<IsRewardVideoAvailableCondition>(
        R"({"components": [{"type": "IsRewardVideoAvailableCondition", "_placement": "TestAds#Continue"}]})");
    int changes = 0;
    condition->ShouldBeActiveChanged += [&] { ++changes; };
    EXPECT_FALSE(condition->ShouldBeActive());
    LoadAds();
    EXPECT_TRUE(condition->ShouldBeActive());
    // Loading has changed the answer from false to true, yet no event was raised; listeners hear
    // of it only through CheckCondition.
    EXPECT_EQ(changes, 0);
    condition->CheckCondition();
    EXPECT_EQ(changes, 1);
}

TEST_F(AdsManagerTest, TheSessionAdIsShownOnReturnOnlyOnceLoadedPlayedFarEnoughAndAllowed) {
    Instantiate(R"({"components": [{"type": "InterstitialAdShowerOnFocus", "_placement": "TestAds#Session"}]})");
    // Focus must be lost before it is regained for the call to count as a return.
    const auto returnToGame = [] {
        Application::ReportFocus(false);
        Application::ReportFocus(true);
    };
    // One condition is added before each return: here no ad has loaded, after LoadAds the level
    // gate is still shut, and after the third level the game control is not yet allowed.
    returnToGame();
    LoadAds();
    returnToGame();
    Load(*checker, R"({"Completed": ["test.level.third"]})");
    EXPECT_TRUE(manager->LevelForSessionAdLaunchCompleted());
    returnToGame();
    EXPECT_TRUE(events.empty()) << "each condition is needed";

    const auto mode = controls->EnableMode(Assets::Load<GameControlsMode>("TestAds#Unlocked"));
    EXPECT_TRUE(manager->SessionAdCanBeShowed());
    returnToGame();
    // By now the 0.5 second Show clip is over and the ad itself is running, so the next return
    // falls in the middle of the show.
    Pass(0.6);
    returnToGame();
    Pass(3);
    EXPECT_EQ(EventsNamed("ce_ad_watch_start").size(), 1U) << "a return during the show starts no other";
    EXPECT_EQ(EventsNamed("ce_ad_watch").size(), 1U);
}

TEST_F(AdsManagerTest, TheVideoButtonAppearsAndAPressSwitchesItOff) {
    const auto button = Instantiate<RewardedVideoButton>(R"({"active": false, "components": [{"type": "Button"},
        {"type": "SimpleAnimation", "_animationClips": [["Show", {"length": 0.5}], ["Hide", {"length": 0.5}]]},
        {"type": "RewardedVideoButton"}]})");
    int hides = 0;
    // Both clips raise this event, so only starts of Hide are counted.
    button->AnimationPlayer()->AnimationStarted +=
        [&](SimpleAnimationType type) { hides += type == SimpleAnimationType::Hide ? 1 : 0; };
    button->Show();
    EXPECT_TRUE(button->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(button->AnimationPlayer()->PlayingAnimationType(), SimpleAnimationType::Show);
    EXPECT_TRUE(button->GetButton()->IsInteractable());
    // The press itself switches the button off, so one showing cannot start two videos.
    button->GetButton()->Clicked.Raise();
    EXPECT_FALSE(button->GetButton()->IsInteractable());

    button->Show();
    button->Hide();
    Pass(0.1);
    // Only 0.1 of the Hide clip's 0.5 seconds has played, so this call finds the hide still
    // running and must not restart it.
    button->Hide();
    EXPECT_EQ(hides, 1) << "a hide under way is not begun again";
    EXPECT_FALSE(button->GetButton()->IsInteractable());
}

// Holds an editor screen with a rewarded countdown of 2.5 seconds and an interstitial one of zero.
// Both panels start inactive and every button not interactable, so any change to them is the
// screen's doing.
class AdsEditorScreenTest : public ServicesTest {
protected:
    AdsEditorScreenTest() {
        screen = Instantiate<AdsEditorScreen>(R"({"components": [{"type": "AdsEditorScreen", "_placementInfo": "./Info",
            "_interstitialScreen": "./Interstitial", "_interstitialDuration": 0, "_interstitialTimer": "./Interstitial/Timer",
            "_interstitialCloseButton": "./Interstitial/Close", "_rewardedScreen": "./Rewarded", "_rewardedDuration": 2.5,
            "_rewardedTimer": "./Rewarded/Timer", "_rewardedSkipButton": "./Rewarded/Skip",
            "_rewardedGiveRewardButton": "./Rewarded/Give"}], "children": [
            {"name": "Info", "components": [{"type": "Text"}]},
            {"name": "Interstitial", "active": false, "children": [{"name": "Timer", "components": [{"type": "Text"}]},
                {"name": "Close", "components": [{"type": "Button", "_interactable": false}]}]},
            {"name": "Rewarded", "active": false, "children": [{"name": "Timer", "components": [{"type": "Text"}]},
                {"name": "Skip", "components": [{"type": "Button", "_interactable": false}]},
                {"name": "Give", "components": [{"type": "Button", "_interactable": false}]}]}]})");
    }

    Ref<GameObject> Part(const std::string& path) const { return screen->GetTransform()->Find(path)->GetGameObject(); }
    std::string TextOf(const std::string& path) const { return Part(path)->GetComponent<Text>()->GetText(); }
    Ref<Button> ButtonAt(const std::string& path) const { return Part(path)->GetComponent<Button>(); }

    Ref<AdsEditorScreen> screen;
};

TEST_F(AdsEditorScreenTest, ARewardedVideoCountsDownThenWaitsForSkipOrReward) {
    // Both presses use the same screen, so the second round also checks that the first left it
    // ready for another show.
    for (const std::string pressed : {"Rewarded/Skip", "Rewarded/Give"}) {
        int rewards = 0;
        // The routine runs up to its first wait at once, so the panel and the texts can be checked
        // before any time passes.
        screen->StartRoutine(screen->ShowRewarded("continue", [&rewards] { ++rewards; }));
        EXPECT_TRUE(Part("Rewarded")->IsActiveSelf());
        EXPECT_EQ(TextOf("Info"), "continue");
        std::vector<std::string> timer{TextOf("Rewarded/Timer")};
        for (int second = 0; second < 3; ++second) {
            Pass(1);
            timer.push_back(TextOf("Rewarded/Timer"));
        }
        // The last step has only half a second left and stops at 0 rather than going down to -0.5.
        EXPECT_EQ(timer, (std::vector<std::string>{"2.5", "1.5", "0.5", "0"}));
        EXPECT_TRUE(ButtonAt("Rewarded/Skip")->IsInteractable() && ButtonAt("Rewarded/Give")->IsInteractable());
        Pass(5);
        EXPECT_TRUE(Part("Rewarded")->IsActiveSelf()) << "it waits for a button";

        ButtonAt(pressed)->Clicked.Raise();
        // The waiting routine needs a little time to notice the press and close the panel.
        Pass(0.1);
        EXPECT_EQ(rewards, pressed == "Rewarded/Give" ? 1 : 0) << pressed;
        EXPECT_FALSE(Part("Rewarded")->IsActiveSelf());
        EXPECT_EQ(TextOf("Info"), "");
        EXPECT_FALSE(ButtonAt("Rewarded/Skip")->IsInteractable() || ButtonAt("Rewarded/Give")->IsInteractable());
    }
}

TEST_F(AdsEditorScreenTest, AnInterstitialWithoutDurationWaitsForItsCloseAtOnce) {
    screen->StartRoutine(screen->ShowInterstitial("session"));
    EXPECT_EQ(TextOf("Interstitial/Timer"), "0");
    // With no duration to count down, the button is enabled before the routine first waits.
    EXPECT_TRUE(ButtonAt("Interstitial/Close")->IsInteractable());
    ButtonAt("Interstitial/Close")->Clicked.Raise();
    Pass(0.1);
    EXPECT_FALSE(Part("Interstitial")->IsActiveSelf());
    // A press after the panel has closed belongs to no show and must leave the button switched
    // off.
    ButtonAt("Interstitial/Close")->Clicked.Raise();
    EXPECT_FALSE(ButtonAt("Interstitial/Close")->IsInteractable());
}

}
}
