/*
 * Plays whole runs of the game on altered scene content and checks that levels still start, end
 * and lead back to the rooms. ContentVariant writes changed copies of content files into a folder
 * of its own and hands out the session settings that lay it over the game's content. A Player or
 * Interpreter built from those settings takes script commands, and between commands the tests
 * reach into the live scene to call components directly. The two installers come into play only
 * where a test's replacement text names them in the scene. The variant owns the folders of a run,
 * so it is declared before the player and outlives it.
 */
#include "Core/DependencyInjection/DependencyInstaller.h"
#include "Core/DependencyInjection/ProjectContext.h"
#include "Core/Popups/PopupSystem.h"
#include "Core/SceneLoading/LoadingSystem.h"
#include "Core/SceneLoading/SceneReference.h"
#include "Game/Popups/OutOfMovesPopup.h"
#include "Match3/LevelCompletion/LevelFailureHandler.h"
#include "Match3/LevelDuration/LevelDurationGoalInstance.h"
#include "Match3/LevelDuration/LevelDurationTimer.h"
#include "Match3/LevelDuration/ReminderPresenter.h"
#include "Match3/LevelDuration/TimerRemindInvoker.h"
#include "Match3/Levels/CurrentLevelInfo.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Tests/Playthroughs/Player.h"

#include <fstream>
#include <sstream>

namespace Kestrane::Tests {

using namespace Match3::Runtime;

/// What a level played against the clock needs to resolve, which the game's own scenes never bind.
class TimerGoalInstaller final : public DependencyInstaller {
    // Each of these is a component that the changed scene puts on the same object as this
    // installer, so the two lists have to be kept in step.
    void InstallBindings(Context& context) override {
        context.BindSceneComponent<LevelDurationContainer>();
        context.BindSceneComponent<LevelDurationTimer>();
        context.BindSceneComponent<LevelDurationGoalInstanceContainer>();
        context.BindSceneComponent<TimeReminderIntervalsContainer>();
        context.BindSceneComponent<TimerRemindInvoker>();
    }
};

KESTRANE_TYPE(TimerGoalInstaller, DependencyInstaller);

/// Fails in the second level, for a reason that has nothing to do with the level's content.
class FailingLevelInstaller final : public DependencyInstaller {
    void InstallBindings(Context& context) override {
        // Levels count from zero, so 1 is the second level. Level 0 loads the same changed scene
        // and gets past this check, which is how the test can win it before and after the
        // failures.
        if (context.Container().Resolve<ICurrentLevelInfoProvider>()->GetCurrentLevelInfo()->Index() == 1) {
            throw std::runtime_error("The installer broke");
        }
    }
};

KESTRANE_TYPE(FailingLevelInstaller, DependencyInstaller);

namespace {

using testing::HasSubstr;

// Level 1 is played in this scene too, so a change to it reaches both levels the tests enter.
constexpr auto FirstLevelScene = "Scenes/Match3.scene.json";
// Past the lessons, the first level is played as it is.
constexpr auto NoLessons = R"({"LastTutorialCompleted": 3})";
const std::vector<std::string> FirstLevelColours{"Red", "Yellow"};

/// The game's content, with one of its files changed in a folder laid over it.
class ContentVariant {
public:
    /// Replaces each text in the file once; each must be there.
    void Change(const std::string& name, const std::vector<std::pair<std::string, std::string>>& replacements) {
        // The text starts from the installed file, not from an earlier change, so all replacements
        // for one file belong in one call: a second call for the same name would overwrite the
        // first. The pairs are applied in order, each to the result of the one before, and each to
        // the first match only.
        std::string text = ReadInstalled(name);
        for (const auto& [from, to] : replacements) {
            const std::size_t place = text.find(from);
            // A missing text ends this function before anything is written. The assertion needs a
            // function that returns nothing, which is why Change gives back no result.
            ASSERT_NE(place, std::string::npos) << name << " has no " << from;
            text.replace(place, from.size(), to);
        }
        const std::filesystem::path file = _folder.Path() / name;
        // The name can hold folders, as "Scenes/Match3.scene.json" does, and opening a stream for
        // writing creates none of them.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    /// A run of the game on that content, from a data folder that has these preferences.
    SessionSettings Settings(std::string_view preferences) const {
        // The unnamed stream closes at the end of this statement, so the preferences are on disk
        // before a run can be built from the settings. A second call replaces them.
        std::ofstream(_data.Path() / "preferences.json") << preferences;
        SessionSettings settings{.dataFolder = _data.Path().string()};
        // Only changed files are in this folder; the rest of the content comes from the folders
        // beneath it.
        settings.contentFolders.push_back(_folder.Path());
        return settings;
    }

private:
    static std::string ReadInstalled(const std::string& name) {
        const std::vector<std::filesystem::path> folders = Application::InstalledContent();
        // The folder added last hides those before it.
        for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
            if (std::ifstream file(*folder / name); file) {
                std::stringstream text;
                text << file.rdbuf();
                return text.str();
            }
        }
        // This marks the test as failed without returning, as a function with a result needs. The
        // empty text then fails the first replacement in Change, so no file is written.
        ADD_FAILURE() << "The game's content has no " << name;
        return {};
    }

    TemporaryFolder _folder;
    TemporaryFolder _data;
};

// Adding "/Main/Flow" to the scene's installers makes the timer's installer run, and the duration
// system takes the place of the usual requirement system. The clock is started, paused, resumed
// and left to run out, with the reminders noted on the way.
TEST(SceneVariantPlaythrough, ALevelAgainstTheClockRemindsOfTheTimePausesAndIsWonWhenTheTimeIsUp) {
    ContentVariant content;
    // The level's only goal is to last five seconds, reminded at three and one; nine is more than the level lasts.
    content.Change(FirstLevelScene,
                   {{R"({"type": "SceneContext", "_installers": ["."]})",
                     R"({"type": "SceneContext", "_installers": [".", "/Main/Flow"]})"},
                    {R"({"type": "RequirementSystem"}, )",
                     R"({"type": "TimerGoalInstaller"}, {"type": "LevelDurationContainer", "_defaultDuration": 5},
                        {"type": "LevelDurationTimer"}, {"type": "LevelDurationGoalInstanceContainer"},
                        {"type": "DurationRequirementSystem"},
                        {"type": "TimeReminderIntervalsContainer", "_remindingIntervals": [1, 9, 3]},
                        {"type": "TimerRemindInvoker"}, )"},
                    // A reminder shown for half a second, and a pause such as a popup would hold.
                    {R"({"type": "Match3SessionIdCheatPanel", "_category": "Debug/Categories#Session"}]},)",
                     R"({"type": "Match3SessionIdCheatPanel", "_category": "Debug/Categories#Session"}],
                      "children": [
                        {"name": "Reminder", "components": [
                          {"type": "TimerRemindHandler", "RemindHandled": [{"target": "/Main/Flow/Reminder", "method": "Show"}]},
                          {"type": "ReminderPresenter", "_duration": 0.5, "_activeContent": "./Shown"}],
                         "children": [{"name": "Shown"}]},
                        {"name": "Pause", "active": false, "components": [{"type": "TimerPauseAgent"}]}]},)"}});
    // Each reminder's seconds, the seconds left then, and whether it was on screen.
    std::vector<std::tuple<int, int, bool>> reminders;
    Player play(content.Settings(NoLessons));
    play("enter 0");
    EXPECT_THAT(play("state"), HasSubstr(R"("goals":[{"tag":null,"count":0,"required":0,"open":true}])"));

    const Ref<LevelDurationTimer> timer = SceneManager::FindFirst<LevelDurationTimer>();
    const auto goal = SceneManager::FindFirst<LevelDurationGoalInstanceContainer>()->GetLevelDurationGoalInstance();
    // Stops here if either is missing, because the lines below use both without another check.
    ASSERT_TRUE(timer && goal);
    EXPECT_EQ(timer->RestSeconds(), 5) << "before it starts";
    const Ref<GameObject> reminder =
        SceneManager::FindFirst<ReminderPresenter>()->GetTransform()->Find("Shown")->GetGameObject();
    EXPECT_FALSE(reminder->IsActiveSelf());
    // The reminder's state is read during the call, so the record shows whether the presenter had
    // already brought its content up by then.
    SceneManager::FindFirst<TimerRemindInvoker>()->RemindInvoked +=
        [&](int seconds) { reminders.emplace_back(seconds, timer->RestSeconds(), reminder->IsActiveSelf()); };
    // The clock has its full five seconds until this call. After the next 1.5 seconds about 3.5
    // are left, so the first reminder, at three, is still to come.
    timer->StartTimer();
    play("wait 1.5");
    EXPECT_TRUE(goal->IsReaching());
    EXPECT_FALSE(goal->IsReached());

    // The object is inactive in the scene, so a search has to include inactive ones. Activating it
    // pauses the timer and deactivating it lets the timer go on.
    const Ref<GameObject> pause = SceneManager::FindFirst<TimerPauseAgent>(Inactive::Include)->GetGameObject();
    pause->SetActive(true);
    ASSERT_TRUE(timer->IsPaused());
    const int pausedAt = timer->RestSeconds();
    // Ten seconds is twice the whole level, so a clock that kept running would have ended it by
    // now.
    play("wait 10");
    EXPECT_THAT(play("state"), HasSubstr(R"("state":"NotCompleted")")) << "the clock stood still";
    pause->SetActive(false);
    ASSERT_FALSE(timer->IsPaused());
    EXPECT_EQ(timer->RestSeconds(), pausedAt);

    play("wait popup MissionCompletePopup");
    EXPECT_TRUE(goal->IsReached());
    // Progress stands at 0, not 1, when the goal is reached.
    EXPECT_EQ(goal->NormalizedProgress(), 0);
    EXPECT_THAT(play("state"), HasSubstr(R"("state":"Succeeded")"));
    ASSERT_EQ(reminders.size(), 2U);
    for (std::size_t index = 0; index < reminders.size(); ++index) {
        const auto [seconds, secondsLeft, isShown] = reminders[index];
        EXPECT_EQ(seconds, index == 0 ? 3 : 1);
        // At most, not equal: the clock moves in frame steps and can be past the mark when the
        // reminder is raised.
        EXPECT_LE(secondsLeft, seconds);
        EXPECT_TRUE(isShown) << "the reminder at " << seconds << " s is on screen";
    }
    // The last reminder comes with one second left and stays for half of it, so it is gone before
    // the win.
    EXPECT_FALSE(reminder->IsActiveSelf()) << "each reminder goes after half a second";
}

// Takes the two components out by replacing their text with nothing, then wins level 0 and loses
// level 1. Each time the rooms have to come back without a popup being answered.
TEST(SceneVariantPlaythrough, WithNothingToShowTheEndOfALevelAWinAndALossStillLeadBackToTheRooms) {
    ContentVariant content;
    content.Change(FirstLevelScene,
                   {{R"({"type": "LevelRewardSequencePopupsDelegate"}, {"type": "OutOfMovesUIEventHandler"}, )", ""}});
    Player play(content.Settings(NoLessons));
    play("enter 0");
    EXPECT_THAT(play("autoplay"), HasSubstr(R"("won":true)"));
    play("wait rooms");
    play("enter 1");
    play.LoseTheLevel({"Green", "Blue"});
    play("wait rooms");
}

TEST(SceneVariantPlaythrough, LeavingFromTheOutOfMovesPopupLosesTheLevelOnceAndGoesBackToTheRoomsOnce) {
    ContentVariant content;
    Player play(content.Settings(NoLessons));
    play("enter 0");
    play.LoseTheLevel(FirstLevelColours);
    play("wait popup OutOfMovesPopup");
    int roomLoads = 0;
    // Subscribed once the level is already lost, so the load that opened the level is not counted.
    // Loads that add a scene to the present one are left out; only those that replace it count.
    ProjectContext::Instance()->Container().Resolve<LoadingSystem>()->LoadingStarting +=
        [&roomLoads](const LoadingSystem::LoadStart& start) {
            roomLoads += start.mode == LoadSceneMode::Single ? 1 : 0;
        };
    const auto args = Cast<Game::Runtime::OutOfMovesPopup::Args>(
        SceneManager::FindFirst<PopupSystem>()->GetPopupArgs(Assets::Load<SceneReference>("Scenes/Refs#OutOfMoves")));
    ASSERT_TRUE(args && args->outOfMovesResult);
    // A copy of the callback, so that it can still be called after the popup has been told to
    // exit.
    const Action<bool> answer = args->outOfMovesResult;

    // Both this call and the answer after it report the level as left. The order matters: the
    // answer has to arrive second, and the count below shows that the two together load the rooms
    // once.
    SceneManager::FindFirst<LevelFailureHandler>()->ExitOutOfMovesPopup();
    // As the popup answers when its closing ends before the level's scene goes.
    EXPECT_NO_THROW(answer(false));
    play("wait rooms");
    EXPECT_EQ(roomLoads, 1);
    EXPECT_THAT(play("state"), HasSubstr(R"("screen":"rooms")"));
}

// The second level is tried by both ways in, the win popup's button and the enter command, and
// each try has to end in the rooms. Level 0 is then won again to show that the failures leave the
// game playable.
TEST(SceneVariantPlaythrough, ALevelWhoseSceneFailsToInstallItsServicesIsNotStartedAndTheRoomsComeBack) {
    ContentVariant content;
    content.Change(FirstLevelScene, {{R"({"type": "SceneContext", "_installers": ["."]})",
                                      R"({"type": "SceneContext", "_installers": [".", "/Main/Flow"]})"},
                                     {R"({"type": "RequirementSystem"}, )",
                                      R"({"type": "FailingLevelInstaller"}, {"type": "RequirementSystem"}, )"}});
    Interpreter play(content.Settings(R"({"LevelAmountDone": 1, "LastTutorialCompleted": 3})"));
    // Asks for the rooms with no popup left open and no level, so a half-started level would show.
    const auto expectTheRooms = [&play](const std::string& after) {
        EXPECT_EQ(play.Execute("wait rooms"), R"({"ok":true})") << after;
        EXPECT_THAT(play.Execute("state"), HasSubstr(R"("screen":"rooms","popups":[],"level":null)")) << after;
    };

    ASSERT_EQ(play.Execute("enter 0"), R"({"ok":true})");
    ASSERT_THAT(play.Execute("autoplay"), HasSubstr(R"("won":true)"));
    ASSERT_EQ(play.Execute("wait popup MissionCompletePopup"), R"({"ok":true})");
    // The button takes presses once the popup has come in.
    play.Execute("wait 1");
    play.Execute("tap Next");
    expectTheRooms("the next level's button");

    // The command waits for a board that never becomes ready, and its answer names what it was
    // waiting for.
    EXPECT_THAT(play.Execute("enter 1"), HasSubstr("the board to take a chain")) << "the level should not start";
    expectTheRooms("the rooms' play button");

    EXPECT_EQ(play.Execute("enter 0"), R"({"ok":true})");
    EXPECT_THAT(play.Execute("autoplay"), HasSubstr(R"("won":true)"));
    // The match is exact: one error for each of the two tries, and no other error in the whole
    // run.
    EXPECT_THAT(play.GetSession().LoggedErrors(),
                testing::ElementsAre(HasSubstr("The installer broke"), HasSubstr("The installer broke")));
    play.GetSession().Quit();
}

}
}
