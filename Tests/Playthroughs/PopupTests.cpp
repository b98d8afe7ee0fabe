#include "Core/Popups/Popup.h"
#include "Core/Popups/PopupSystem.h"
#include "Core/SceneLoading/SceneReference.h"
#include "Engine/Interface/InputField.h"
#include "Engine/Interface/Toggle.h"
#include "Tests/Support/EngineTest.h"
#include "Tools/Playtest/Finger.h"
#include "Tools/Playtest/Interpreter.h"

#include <regex>

namespace Kestrane::Tests {
namespace {

using Playtest::Finger;
using Playtest::Interpreter;
using Playtest::SessionSettings;

/// Plays one line at a time, and checks that every line and the run as a whole succeeded.
class Player {
public:
    explicit Player(const TemporaryFolder& data) : _interpreter(SessionSettings{.dataFolder = data.Path().string()}) {}
    ~Player() { _interpreter.GetSession().Quit(); }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    std::string operator()(const std::string& line) {
        std::string answer = _interpreter.Execute(line);
        EXPECT_THAT(answer, testing::StartsWith(R"({"ok":true)")) << line;
        if (!_hasFailed && !_interpreter.HasSucceeded()) {
            _hasFailed = true;
            ADD_FAILURE() << "the game logged an error by: " << line << "\n"
                          << fmt::format("{}", fmt::join(_interpreter.GetSession().LoggedErrors(), "\n"));
        }
        return answer;
    }

    void Play(const std::vector<std::string>& script) {
        for (const std::string& line : script) {
            (*this)(line);
        }
    }

    /// Chains three chips of a colour that no goal wants until the level is lost.
    void LoseTheLevel() {
        static const std::regex cell(R"re("x":(\d+),"y":(\d+),"inZone":true,"color":"(\w+)")re");
        for (int move = 0; move < 100; ++move) {
            const std::string state = (*this)("state");
            if (state.find(R"("state":"NotCompleted")") == std::string::npos) {
                return;
            }
            std::map<std::pair<int, int>, std::string> colours;
            for (auto next = std::sregex_iterator(state.begin(), state.end(), cell); next != std::sregex_iterator();
                 ++next) {
                colours[{std::stoi((*next)[1]), std::stoi((*next)[2])}] = (*next)[3];
            }
            const std::string chain = FindChain(colours);
            ASSERT_FALSE(chain.empty()) << "no chain of three left on the board";
            Play({"chain " + chain, "wait board"});
        }
        FAIL() << "the level was not lost in 100 moves";
    }

    Playtest::Session& GetSession() { return _interpreter.GetSession(); }

private:
    /// Three neighbouring cells of one colour, preferring one that no goal of the first level counts.
    static std::string FindChain(const std::map<std::pair<int, int>, std::string>& colours) {
        std::string fallback;
        for (const auto& [position, colour] : colours) {
            for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
                const std::pair second{position.first + dx, position.second + dy};
                const std::pair third{position.first + 2 * dx, position.second + 2 * dy};
                const auto at = [&](std::pair<int, int> cell) {
                    const auto found = colours.find(cell);
                    return found != colours.end() ? found->second : std::string();
                };
                if (at(second) == colour && at(third) == colour) {
                    std::string chain = fmt::format("{},{} {},{} {},{}", position.first, position.second, second.first,
                                                    second.second, third.first, third.second);
                    if (colour != "Red" && colour != "Yellow") {
                        return chain;
                    }
                    fallback = chain;
                }
            }
        }
        return fallback;
    }

    Interpreter _interpreter;
    bool _hasFailed = false;
};

Ref<GameObject> FindOne(std::string_view name) {
    const std::vector<Ref<GameObject>> objects = Finger::FindObjects(name);
    return objects.empty() ? nullptr : objects.front();
}

const std::vector<std::string> EnterTheFirstLevel{"wait rooms", "enter 0"};
constexpr auto LessonMove = "chain 2,3 3,3";

TEST(PopupPlaythrough, TheSettingsShowWhatThePlayerChoseAgainAfterARestart) {
    const TemporaryFolder data;
    {
        Player play(data);
        play.Play({"wait rooms", "tap Settings", "wait popup SettingsPopup", "tap MusicSwitch", "tap HapticsSwitch",
                   "tap NameField", "text Robin", "key Enter", "tap Close", "wait rooms"});
    }
    Player play(data);
    play.Play({"wait rooms", "tap Settings", "wait popup SettingsPopup"});
    const auto isOn = [](std::string_view name) { return FindOne(name)->GetComponent<Toggle>()->IsOn(); };
    EXPECT_FALSE(isOn("MusicSwitch")) << "the music was switched off";
    EXPECT_TRUE(isOn("SoundSwitch")) << "the sounds were left on";
    EXPECT_FALSE(isOn("HapticsSwitch")) << "the vibration was switched off";
    EXPECT_EQ(FindOne("NameField")->GetComponent<InputField>()->GetText(), "Robin");
    play.Play({"tap Close", "wait rooms"});
}

TEST(PopupPlaythrough, LeavingGoesBackToTheRoomsFromALevelThatRunsAsksHasItsSettingsOpenIsWonOrIsLost) {
    struct Case {
        std::string name;
        std::vector<std::string> before;
        bool isLost = false;
    };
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
            play.LoseTheLevel();
        }
        play("leave");
        EXPECT_THAT(play("state"), testing::HasSubstr(R"("screen":"rooms","popups":[],"level":null)")) << level.name;
    }
}

TEST(PopupPlaythrough, AWonLevelShowsItsGoalsReachedAndThenTheWinScreenWhoseButtonOpensTheNextLevel) {
    const TemporaryFolder data;
    Player play(data);
    play.Play(EnterTheFirstLevel);
    play.Play({"autoplay", "wait popup MissionGoalsCompletedOverviewPopup", "wait popup MissionCompletePopup",
               "tap Next", "wait popup MissionGoalsOverviewPopup", "wait board"});
    EXPECT_THAT(play("state"), testing::HasSubstr(R"("popups":[],"level":{"index":1,"state":"NotCompleted")"));
}

/// Every popup of the game, shown the way the game's code shows it, over the screen that it belongs to.
TEST(PopupPlaythrough, EveryPopupComesUpAsItsOwnKindAndGoesAgainWithoutAnError) {
    struct Case {
        std::string scene;
        std::string popup;
    };
    const Case roomsScreen[] = {
        {"Settings", "SettingsPopup"},
        {"ExitConfirm", "ExitConfrimPopup"},
        {"Information", "InformationPopup"},
        {"Notifications", "Popup"},
        {"NotificationsSettings", "Popup"},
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
        const Ref<PopupSystem> popups = SceneManager::FindFirst<PopupSystem>(Inactive::Include);
        const auto scene = Assets::Load<SceneReference>("Scenes/Refs#" + popup.scene);
        popups->Show(scene);
        play("wait popup " + popup.popup);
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
        showAndHide(popup, "wait 1");
    }
}

}
}
