/*
 * Plays the game's popups through script lines and checks them both in the `state` answers and on
 * the scene's own objects, for what is read there directly, such as switches, scales and colours.
 * Each test starts from a new data folder, so no saved choice passes from one test to another. The
 * restart tests build one player after another on the same folder. Where an animation matters, the
 * test advances the game in steps of 0.0167 seconds and samples between them; elsewhere it waits
 * for a named popup or screen before it goes on.
 */
#include "Core/Popups/Popup.h"
#include "Core/Popups/PopupSystem.h"
#include "Core/SceneLoading/SceneReference.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/InputField.h"
#include "Engine/Interface/Toggle.h"
#include "Game/Rooms/UIRoomSwiper.h"
#include "Tests/Playthroughs/Player.h"
#include "Tests/Support/EngineTest.h"
#include "Tools/Playtest/Finger.h"
#include "Tools/Playtest/Interpreter.h"

#include <regex>

namespace Kestrane::Tests {
namespace {

using Playtest::Finger;
using Playtest::Interpreter;
using Playtest::SessionSettings;

// Gives the first match, or null if there is none. Callers that go straight to a component need
// the object to be there, while the bell's check uses the null as its answer.
Ref<GameObject> FindOne(std::string_view name) {
    const std::vector<Ref<GameObject>> objects = Finger::FindObjects(name);
    return objects.empty() ? nullptr : objects.front();
}

const std::vector<std::string> EnterTheFirstLevel{"wait rooms", "enter 0"};
// Joins the cells (2,3) and (3,3). The lost case plays it before it leaves the choice of chains to
// the player.
constexpr auto LessonMove = "chain 2,3 3,3";

TEST(PopupPlaythrough, TheSettingsShowWhatThePlayerChoseAgainAfterARestart) {
    const TemporaryFolder data;
    {
        // The block ends this player, and with it the session, before the next one opens the same
        // folder.
        Player play(data);
        play.Play({"wait rooms", "tap Settings", "wait popup SettingsPopup", "tap MusicSwitch", "tap HapticsSwitch",
                   "tap NameField", "text Robin", "key Enter", "tap Close", "wait rooms"});
    }
    Player play(data);
    play.Play({"wait rooms", "tap Settings", "wait popup SettingsPopup"});
    const auto isOn = [](std::string_view name) { return FindOne(name)->GetComponent<Toggle>()->IsOn(); };
    EXPECT_FALSE(isOn("MusicSwitch")) << "the music was switched off";
    // This switch was never tapped, so it shows that the other two were kept one by one and not as
    // a single setting.
    EXPECT_TRUE(isOn("SoundSwitch")) << "the sounds were left on";
    EXPECT_FALSE(isOn("HapticsSwitch")) << "the vibration was switched off";
    EXPECT_EQ(FindOne("NameField")->GetComponent<InputField>()->GetText(), "Robin");
    play.Play({"tap Close", "wait rooms"});
}

TEST(PopupPlaythrough, RemindersStayAsThePlayerLeftThemAfterARestart) {
    const TemporaryFolder data;
    const std::vector<std::string> openSettings{"wait rooms", "tap Settings", "wait popup SettingsPopup"};
    // Finds the switch afresh at each call, because the settings are opened again by a new player
    // after each restart.
    const auto areOn = [] { return FindOne("RemindersSwitch")->GetComponent<Toggle>()->IsOn(); };
    {
        Player play(data);
        play.Play(openSettings);
        EXPECT_FALSE(areOn()) << "nobody has been asked yet";
        // Switching on leads to a question that has to be answered before the switch is read;
        // switching off further down has no such step.
        play.Play({"tap RemindersSwitch", "wait popup Popup", "tap Allow", "wait 1"});
        EXPECT_TRUE(areOn()) << "they were switched on, and the device allowed them";
        play.Play({"tap Close", "wait rooms"});
    }
    {
        Player play(data);
        play.Play(openSettings);
        EXPECT_TRUE(areOn()) << "they were left on";
        play.Play({"tap RemindersSwitch", "tap Close", "wait rooms"});
    }
    Player play(data);
    play.Play(openSettings);
    EXPECT_FALSE(areOn()) << "they were switched off";
    play.Play({"tap Close", "wait rooms"});
}

TEST(PopupPlaythrough, TheRemindersSwitchShowsAtOnceWhatThePlayersAnswerToTheDeviceLeft) {
    struct Case {
        std::string answer;
        bool areOn;
    };
    const Case cases[] = {{"DontAllow", false}, {"Allow", true}};
    for (const Case& asked : cases) {
        SCOPED_TRACE(asked.answer);
        // A folder for each answer, so that the second case is asked afresh and not met by what
        // the first one saved.
        const TemporaryFolder data;
        Player play(data);
        play.Play({"wait rooms", "tap Settings", "wait popup SettingsPopup", "tap RemindersSwitch", "wait popup Popup",
                   "tap " + asked.answer, "wait 1"});
        EXPECT_EQ(FindOne("RemindersSwitch")->GetComponent<Toggle>()->IsOn(), asked.areOn) << "the switch";
        // The bell counts as on when an object named BellOn is found, so this compares presence
        // and not a property.
        EXPECT_EQ(static_cast<bool>(FindOne("BellOn")), asked.areOn) << "the bell";
        play.Play({"tap Close", "wait rooms"});
    }
}

TEST(PopupPlaythrough, APopupSpringsUpFromSmallerAndShrinksAwayAsItFades) {
    const TemporaryFolder data;
    Player play(data);
    play.Play({"wait rooms", "tap Settings"});
    Ref<Popup> popup;
    // Stops at the first step that finds the popup, so that sampling starts early in its growth;
    // 120 steps are about two seconds.
    for (int frame = 0; frame < 120 && !popup; ++frame) {
        play("stall 0.0167");
        popup = SceneManager::FindFirst<Popup>();
    }
    ASSERT_TRUE(popup) << "the settings never came up";
    const Ref<Transform> panel = popup->GetTransform()->Find("Canvas/Panel");
    ASSERT_TRUE(panel);
    const auto scale = [&panel] { return panel->LocalScale().x; };
    float smallest = scale();
    float largest = scale();
    while (!popup->IsShown()) {
        play("stall 0.0167");
        smallest = std::min(smallest, scale());
        largest = std::max(largest, scale());
    }
    // Both bounds are needed: a panel that goes 0.8, 1.05, 1.0 passes, while one that stays at 1.0
    // fails both.
    EXPECT_LT(smallest, 0.9F) << "it snapped up at full size";
    EXPECT_GT(largest, 1.0F) << "it came to rest without springing past";
    EXPECT_FLOAT_EQ(scale(), 1.0F);

    play("tap Close");
    // Starts over from the scale at closing, or the small values of the opening would satisfy the
    // check below.
    smallest = scale();
    // The popup may be gone after any step, so it is tested before it is asked, and the scale is
    // read before the next step and not after it.
    for (int frame = 0; frame < 120 && popup && !popup->IsHidden(); ++frame) {
        smallest = std::min(smallest, scale());
        play("stall 0.0167");
    }
    EXPECT_LT(smallest, 0.95F) << "it vanished at full size";
    play("wait rooms");
}

TEST(PopupPlaythrough, ASwipeOverTheSettingsLeavesTheRoomsWhereTheyAre) {
    const TemporaryFolder data;
    Player play(data);
    // Moves 320 to the left at one height, in two parts, then leaves a second for the rooms to
    // settle.
    const std::vector<std::string> swipeLeft{"press 420 500", "move 260 500", "move 100 500", "release", "wait 1"};
    const auto room = [] { return SceneManager::FindFirst<Game::Runtime::UIRoomSwiper>()->CurrentRoomId(); };
    play.Play({"wait rooms", "tap Settings", "wait popup SettingsPopup"});
    play.Play(swipeLeft);
    play.Play({"tap Close", "wait rooms", "wait 1"});
    EXPECT_EQ(room(), 0) << "the carousel moved under the settings";
    // Serves as the control: the swipe does turn a room, so the 0 above came from the popup and
    // not from a swipe too weak to count.
    play.Play(swipeLeft);
    EXPECT_EQ(room(), 1) << "the same swipe with nothing over the rooms moves one room";
}

TEST(PopupPlaythrough, LeavingGoesBackToTheRoomsFromALevelThatRunsAsksHasItsSettingsOpenIsWonOrIsLost) {
    struct Case {
        std::string name;
        std::vector<std::string> before;
        bool isLost = false;
    };
    // The steps lead from the entered level to the state in the name. An empty list leaves the
    // level as it was entered.
    const Case cases[] = {
        {"running", {}},
        {"asking", {"tap Exit", "wait popup QuitPopup"}},
        {"in its settings", {"tap Settings", "wait popup SettingsPopup"}},
        {"won", {"autoplay"}},
        {"lost", {LessonMove, "wait board"}, true},
    };
    for (const Case& level : cases) {
        const TemporaryFolder data;
        Player play(data);
        play.Play(EnterTheFirstLevel);
        play.Play(level.before);
        if (level.isLost) {
            // Chains of other colours are preferred, which keeps the moves from reaching the goals
            // and winning the level instead.
            play.LoseTheLevel({"Red", "Yellow"});
        }
        play("leave");
        // One substring ties the three facts together, so a popup left open over the rooms fails
        // as surely as a level still loaded.
        EXPECT_THAT(play("state"), testing::HasSubstr(R"("screen":"rooms","popups":[],"level":null)")) << level.name;
    }
}

TEST(PopupPlaythrough, AWonLevelShowsItsGoalsReachedAndThenTheWinScreenWhoseButtonOpensTheNextLevel) {
    const TemporaryFolder data;
    Player play(data);
    play.Play(EnterTheFirstLevel);
    play.Play({"autoplay", "wait popup MissionGoalsCompletedOverviewPopup", "wait 0.5"});
    // The shade under the popups dips as the one hands over to the other, and does not flash the level up bright.
    const Ref<Image> shade = FindOne("Shade")->GetComponent<Image>();
    float faintest = shade->GetColor().a;
    EXPECT_GT(faintest, 0.5F) << "the shade is up under the goals reached";
    // Samples the shade at each step until the next popup is named in the state, for at most 600
    // steps, about ten seconds. The lowest value counts, so a single bright step is enough to
    // fail.
    for (int frame = 0; frame < 600 && play("state").find("MissionCompletePopup") == std::string::npos; ++frame) {
        play("stall 0.0167");
        faintest = std::min(faintest, shade->GetColor().a);
    }
    EXPECT_GT(faintest, 0.35F);
    play.Play({"wait popup MissionCompletePopup", "tap Next", "wait popup MissionGoalsOverviewPopup", "wait board"});
    // Levels count from 0, so index 1 is the one after the level entered above. The empty list
    // shows that the goals' popup has closed without a tap.
    EXPECT_THAT(play("state"), testing::HasSubstr(R"("popups":[],"level":{"index":1,"state":"NotCompleted")"));
}

/// Every popup of the game, shown the way the game's code shows it, over the screen that it belongs to.
TEST(PopupPlaythrough, EveryPopupComesUpAsItsOwnKindAndGoesAgainWithoutAnError) {
    // `scene` picks the asset to show and `popup` is the kind that the answers name. Several
    // scenes share the plain kind Popup, so the scene's name is what tells a failure apart.
    struct Case {
        std::string scene;
        std::string popup;
    };
    // The kinds must be spelled exactly as the game answers them, ExitConfrimPopup included.
    const Case roomsScreen[] = {
        {"Settings", "SettingsPopup"},
        {"ExitConfirm", "ExitConfrimPopup"},
        {"Information", "InformationPopup"},
        {"Notifications", "Popup"},
        {"NotificationsSettings", "Popup"},
        {"NotificationsPermission", "Popup"},
        {"Offer", "Popup"},
        {"Language", "LocalizationSelectionPopup"},
    };
    const Case level[] = {
        {"GoalsOverview", "MissionGoalsOverviewPopup"},       {"Quit", "QuitPopup"},
        {"InitialWin", "MissionGoalsCompletedOverviewPopup"}, {"OutOfMoves", "OutOfMovesPopup"},
        {"MissionComplete", "MissionCompletePopup"},
    };
    const TemporaryFolder data;
    Player play(data);
    const auto showAndHide = [&](const Case& popup, const std::string& wait) {
        // Looked up for every popup, as the screen changes from the rooms to a level between the
        // two loops, and found even if it is inactive.
        const Ref<PopupSystem> popups = SceneManager::FindFirst<PopupSystem>(Inactive::Include);
        const auto scene = Assets::Load<SceneReference>("Scenes/Refs#" + popup.scene);
        popups->Show(scene);
        play("wait popup " + popup.popup);
        // The list must hold this popup alone, so one that failed to go away makes the next case
        // fail too.
        EXPECT_THAT(play("state"), testing::HasSubstr(fmt::format(R"("popups":["{}"])", popup.popup))) << popup.scene;
        popups->Hide(scene);
        play(wait);
    };
    play("wait rooms");
    for (const Case& popup : roomsScreen) {
        showAndHide(popup, "wait rooms");
    }
    play.Play(EnterTheFirstLevel);
    for (const Case& popup : level) {
        // Over a level there is no rooms screen to wait for, so a fixed second gives the popup
        // time to go.
        showAndHide(popup, "wait 1");
    }
}

}
}
