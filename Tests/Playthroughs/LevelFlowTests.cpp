#include "Engine/Content/ContentDocument.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Rooms/UIRoomSwiper.h"
#include "Game/Tutorial/TutorialController.h"
#include "Tests/Playthroughs/Player.h"
#include "Tools/Playtest/ChainChoice.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace Kestrane::Tests::LevelFlow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string ReadFile(const std::filesystem::path& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

/// A whole number that the game keeps in its preferences, or -1 where it keeps none.
std::int64_t Preference(const TemporaryFolder& data, std::string_view key) {
    const ContentDocument preferences("preferences", ReadFile(data.Path() / "preferences.json"));
    const auto value = preferences.Root().Find(key);
    return value ? value->AsInteger(-1, 1'000'000) : -1;
}

/// Each goal of the level in a state answer, by whether it is open.
std::vector<bool> OpenGoals(const std::string& state) {
    static const std::regex open(R"re("open":(true|false))re");
    std::vector<bool> goals;
    for (auto next = std::sregex_iterator(state.begin(), state.end(), open); next != std::sregex_iterator(); ++next) {
        goals.push_back((*next)[1] == "true");
    }
    return goals;
}

/// Each goal of the level in a state answer, by whether it has been collected in full.
std::vector<bool> CollectedGoals(const std::string& state) {
    static const std::regex goal(R"re("count":(\d+),"required":(\d+))re");
    std::vector<bool> goals;
    for (auto next = std::sregex_iterator(state.begin(), state.end(), goal); next != std::sregex_iterator(); ++next) {
        goals.push_back(std::stoi((*next)[1]) >= std::stoi((*next)[2]));
    }
    return goals;
}

/// Each goal of the level in a state answer has been collected in full.
bool AreAllGoalsCollected(const std::string& state) {
    const std::vector<bool> goals = CollectedGoals(state);
    return !goals.empty() && std::ranges::all_of(goals, std::identity());
}

/// The next move that the autoplay would make, as a chain command.
std::string ChosenChain() {
    std::string command = "chain";
    for (const Vector2Int& cell : Playtest::ChainChoice::Choose()) {
        command += fmt::format(" {},{}", cell.x, cell.y);
    }
    return command;
}

void WritePreferences(const TemporaryFolder& data, std::string_view json) {
    std::ofstream(data.Path() / "preferences.json") << json;
}

int CurrentRoom() {
    const Ref<Game::Runtime::UIRoomSwiper> swiper = SceneManager::FindFirst<Game::Runtime::UIRoomSwiper>();
    return swiper ? swiper->CurrentRoomId() : -1;
}

// The first level wants fifteen red and fifteen yellow chips in fifteen moves; its lesson picks the first move.
constexpr auto LessonMove = "chain 2,3 3,3";
const std::vector<std::string> FirstLevelColours{"Red", "Yellow"};
// From the win screen: its button shows once the room has shone for a moment, and the next board a while after it.
const std::vector<std::string> NextLevel{"wait popup MissionCompletePopup", "wait 4", "tap Next", "wait 6",
                                         "wait board"};

TEST(LevelFlowPlaythrough, AFirstRunWinsThroughTheThreeLessonsAndARestartKeepsProgressStarsAndSettings) {
    const TemporaryFolder data;
    {
        Player play(data);
        play("enter 0");
        for (int level = 0; level < 3; ++level) {
            SCOPED_TRACE(fmt::format("level {}", level));
            EXPECT_THAT(play("state"), HasSubstr(fmt::format(R"("level":{{"index":{},"state":"NotCompleted")", level)));
            EXPECT_THAT(play("autoplay"), HasSubstr(R"("won":true)"));
            play("wait popup MissionCompletePopup");
            EXPECT_THAT(play("state"), HasSubstr(R"("stars":3)"));
            EXPECT_EQ(Preference(data, fmt::format("LevelStar_{}", level)), 3);
            EXPECT_EQ(Preference(data, "LevelAmountDone"), level + 1);
            EXPECT_EQ(Preference(data, "LastTutorialCompleted"), level + 1);
            if (level < 2) {
                play.Play(NextLevel);
            }
        }
        play("leave");
        EXPECT_EQ(CurrentRoom(), 3) << "the rooms screen should show the next level's room";

        // Music and sounds off, by their switches in the settings.
        play.Play({"tap Settings", "wait popup SettingsPopup", "press 400 300", "release", "wait 1", "press 400 380",
                   "release", "wait 1", "tap Close", "wait rooms"});
    }
    const std::string settings = ReadFile(data.Path() / "settings.json");
    EXPECT_THAT(settings, HasSubstr(R"("SoundVolume":0.0,"MusicVolume":0.0)"));

    Player play(data);
    play("wait rooms");
    EXPECT_EQ(CurrentRoom(), 3) << "a restart should open on the next level's room";
    EXPECT_EQ(Preference(data, "LevelAmountDone"), 3);
    EXPECT_EQ(Preference(data, "LastTutorialCompleted"), 3);
    for (int level = 0; level < 3; ++level) {
        EXPECT_EQ(Preference(data, fmt::format("LevelStar_{}", level)), 3) << "level " << level;
    }
    // The settings show what was kept: the two switches are still off.
    play.Play({"tap Settings", "wait popup SettingsPopup", "tap Close", "wait rooms"});
    EXPECT_THAT(ReadFile(data.Path() / "settings.json"), HasSubstr(R"("SoundVolume":0.0,"MusicVolume":0.0)"));
    EXPECT_THAT(play("enter 3"), HasSubstr(R"("ok":true)"));
    EXPECT_THAT(play("state"), HasSubstr(R"("level":{"index":3,"state":"NotCompleted")"));
}

TEST(LevelFlowPlaythrough, EachLessonsHandShowsOnlyOnceTheBoardTakesTheChainThatItShows) {
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        const TemporaryFolder data;
        // The rooms screen opens on the room of the next level, whose lesson is still to come.
        WritePreferences(data, fmt::format(R"({{"LevelAmountDone": {0}, "LastTutorialCompleted": {0}}})", level));
        Playtest::Interpreter player(Playtest::SessionSettings{.dataFolder = data.Path().string()});
        ASSERT_EQ(player.Execute("wait rooms"), R"({"ok":true})");
        ASSERT_EQ(player.Execute("tap Play"), R"({"ok":true})");
        Ref<Game::Runtime::TutorialController> tutorial;
        const auto isHandShown = [&] {
            tutorial = tutorial ? tutorial : SceneManager::FindFirst<Game::Runtime::TutorialController>();
            return tutorial && tutorial->GetTransform()->Find("Hand")->GetGameObject()->IsActiveSelf();
        };
        player.GetSession().RunUntil("the lesson's hand", isHandShown);
        EXPECT_TRUE(Playtest::Board::IsWaitingForChain()) << "the hand shows a chain that the board does not take yet";
        EXPECT_TRUE(player.HasSucceeded()) << "the game logged an error";
        player.GetSession().Quit();
    }
}

TEST(LevelFlowPlaythrough, TheLastMoveWinsWhenItCompletesTheGoalsAndLosesWhenItDoesNot) {
    struct Case {
        int spentMoves;
        bool isWon;
        std::string popup;
        std::int64_t levelsDone;
    };
    // Spent on chips that no goal wants where the board has them, these leave the last move to the autoplayer.
    for (const Case& ending : {Case{12, true, "MissionCompletePopup", 1}, Case{13, false, "OutOfMovesPopup", -1}}) {
        SCOPED_TRACE(fmt::format("{} moves spent", ending.spentMoves));
        const TemporaryFolder data;
        Player play(data);
        play.Play({"enter 0", LessonMove, "wait board"});
        ASSERT_EQ(play.SpendMoves(FirstLevelColours, ending.spentMoves), ending.spentMoves);
        EXPECT_EQ(play("autoplay"), fmt::format(R"({{"ok":true,"won":{},"moves":0}})", ending.isWon));
        play(fmt::format("wait popup {}", ending.popup));
        EXPECT_THAT(play("state"), HasSubstr(fmt::format(R"("popups":["{}"])", ending.popup)));
        play("leave");
        EXPECT_THAT(play("state"), HasSubstr(R"("screen":"rooms","popups":[])"));
        EXPECT_EQ(Preference(data, "LevelAmountDone"), ending.levelsDone);
        EXPECT_EQ(CurrentRoom(), ending.isWon ? 1 : 0);
    }
}

TEST(LevelFlowPlaythrough, ALostLevelIsGivenUpFromItsPopupAndCanBePlayedAfresh) {
    const TemporaryFolder data;
    Player play(data);
    play.Play({"enter 0", LessonMove, "wait board"});
    play.LoseTheLevel(FirstLevelColours);
    play.Play({"wait popup OutOfMovesPopup", "tap GiveUp", "wait rooms"});
    EXPECT_EQ(Preference(data, "LevelAmountDone"), -1) << "a loss should not count as a level done";
    play("enter 0");
    EXPECT_THAT(play("state"), HasSubstr(R"("index":0,"state":"NotCompleted","movesLeft":15,)"));
}

TEST(LevelFlowPlaythrough, LeavingInTheMiddleOfALevelKeepsNoneOfItAndTheLevelStartsAgain) {
    const TemporaryFolder data;
    {
        Player play(data);
        play.Play({"enter 0", LessonMove, "wait board"});
        play.SpendMoves(FirstLevelColours, 2);
        EXPECT_THAT(play("state"), HasSubstr(R"("movesLeft":12,)"));
        play("leave");
        EXPECT_THAT(play("state"), HasSubstr(R"("screen":"rooms","popups":[],"level":null)"));
        EXPECT_EQ(CurrentRoom(), 0);
    }
    EXPECT_EQ(Preference(data, "LevelAmountDone"), -1);
    Player play(data);
    play("enter 0");
    EXPECT_THAT(play("state"), HasSubstr(R"("index":0,"state":"NotCompleted","movesLeft":15,)"));
    EXPECT_THAT(play(LessonMove), HasSubstr(R"("ok":true)")) << "the lesson comes again";
}

TEST(LevelFlowPlaythrough, ALevelLeftByQuittingTheGameCountsAsLostOnceAtTheNextStart) {
    const TemporaryFolder data;
    WritePreferences(data, R"({"LastTutorialCompleted": 3})");
    // A value of the global save as text, or "none".
    const auto saved = [&data](std::string_view record, std::string_view key) -> std::string {
        const ContentDocument global("global", ReadFile(data.Path() / "global.json"));
        const auto value = global.Root().Find(record);
        const auto field = value ? value->Find(key) : std::nullopt;
        if (!field) {
            return "none";
        }
        return field->IsString() ? std::string(field->AsText()) : std::to_string(field->AsInteger(-1, 1'000'000));
    };
    constexpr std::string_view NoLevel = "01/01/0001 00:00:00";
    {
        Player play(data);
        play("enter 0");
        play.SpendMoves(FirstLevelColours, 1);
    }
    EXPECT_NE(saved("LevelFailureSystem", "startLevelTime"), NoLevel) << "the level was running when the game quit";
    EXPECT_EQ(saved("LevelAttemptsCounter", "CurrentAttempt"), "none");
    for (int start = 0; start < 2; ++start) {
        Player play(data);
        play("wait rooms");
    }
    EXPECT_EQ(saved("LevelFailureSystem", "startLevelTime"), NoLevel);
    EXPECT_EQ(saved("LevelAttemptsCounter", "CurrentAttempt"), "1")
        << "one failure, and none for the quiet start after";
}

TEST(LevelFlowPlaythrough, FiveGoalsOpenAsThreeAndThenTheLastTwoAndAreAllCollectedForTheWin) {
    const TemporaryFolder data;
    WritePreferences(data, R"({"LevelAmountDone": 4, "LastTutorialCompleted": 3})");
    Player play(data);
    play("enter 4");
    const std::string start = play("state");
    EXPECT_THAT(start, HasSubstr(R"("index":4,)"));
    EXPECT_THAT(OpenGoals(start), ElementsAre(true, true, true, false, false));
    // Move by move until the first three are collected: they close and the last two open then, with the level still to
    // win.
    std::string state = start;
    for (int move = 0; move < 20; ++move) {
        const std::vector<bool> collected = CollectedGoals(state);
        ASSERT_EQ(collected.size(), 5U) << state.substr(0, 600);
        if (collected[0] && collected[1] && collected[2]) {
            break;
        }
        EXPECT_THAT(OpenGoals(state), ElementsAre(true, true, true, false, false)) << "after " << move << " moves";
        play(ChosenChain());
        play("wait board");
        state = play("state");
    }
    const std::vector<bool> collected = CollectedGoals(state);
    ASSERT_THAT(collected, ElementsAre(true, true, true, false, false)) << state.substr(0, 600);
    EXPECT_THAT(OpenGoals(state), ElementsAre(false, false, false, true, true));
    EXPECT_THAT(state, HasSubstr(R"("state":"NotCompleted")"));
    EXPECT_THAT(state, testing::Not(HasSubstr(R"("movesLeft":0,)")));
    EXPECT_THAT(play("autoplay"), HasSubstr(R"("won":true)"));
    // A closed goal loses the chips of its colour, so the last two were open for the rest of the level.
    const std::string end = play("state");
    EXPECT_TRUE(AreAllGoalsCollected(end)) << end.substr(0, 600);
    play.Play(NextLevel);
    EXPECT_THAT(play("state"), HasSubstr(R"("index":5,"state":"NotCompleted")"));
    EXPECT_EQ(Preference(data, "LevelAmountDone"), 5);
}

}
}
