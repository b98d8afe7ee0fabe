/*
 * Runs the game through scripted sessions and checks that a new language reaches the text on
 * screen at once and is still spoken in the next session. Each test keeps one temporary data
 * folder for its whole length and starts a new interpreter on it for each session, so what one
 * session saves is there for the next. The first test changes the language by calling the
 * localization system, the second by tapping through the settings. Each session quits before
 * another opens the same folder.
 */
#include "Core/Localization/LocalizationSystem.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/Text.h"
#include "Game/Rooms/MetaRoomElement.h"
#include "Game/Rooms/UIRoomSwiper.h"
#include "Tests/Support/EngineTest.h"
#include "Tools/Playtest/Interpreter.h"

namespace Kestrane::Tests {
namespace {

using Core::Runtime::Locale;
using Core::Runtime::LocalizationSystem;
using Playtest::Interpreter;
using Playtest::SessionSettings;

/// What the rooms screen's play button says.
std::string PlayButtonText() {
    const Ref<Game::Runtime::UIRoomSwiper> screen = SceneManager::FindFirst<Game::Runtime::UIRoomSwiper>();
    // With no screen the text is empty, which fails the caller's comparison; once there is a
    // screen, the child path and its text are taken to exist.
    return screen ? screen->GetTransform()->Find("Play/Text")->GetComponent<Text>()->GetText() : "";
}

/// The name under the room's card on screen.
std::string RoomNameText() {
    const Ref<Game::Runtime::MetaRoomElement> card = SceneManager::FindFirst<Game::Runtime::MetaRoomElement>();
    return card ? card->RoomName()->GetText() : "";
}

TEST(LanguagePlaythrough, TheRoomsScreenSpeaksTheChosenLanguageAtOnceAndAfterARestart) {
    const TemporaryFolder data;
    using Words = std::pair<std::string, std::string>;  // the play button's and the room's name
    struct Change {
        const char* language;
        Words before;
        Words after;
    };
    // The order of the rows matters: Spanish expects to start from the German words, which holds
    // only if the first pass's choice outlived its session.
    for (const auto& [language, before, after] : {Change{"German", {"Play", "Kitchen"}, {"Spielen", "Küche"}},
                                                  Change{"Spanish", {"Spielen", "Küche"}, {"Jugar", "Cocina"}}}) {
        Interpreter interpreter(SessionSettings{.dataFolder = data.Path().string()});
        ASSERT_EQ(interpreter.Execute("wait rooms"), R"({"ok":true})");
        EXPECT_EQ(Words(PlayButtonText(), RoomNameText()), before);
        SceneManager::FindFirst<LocalizationSystem>()->ChangeLocalization(
            Assets::Load<Locale>(std::string("Localization/Locales#") + language));
        EXPECT_EQ(Words(PlayButtonText(), RoomNameText()), after);
        EXPECT_TRUE(interpreter.HasSucceeded()) << "the game logged an error";
        interpreter.GetSession().Quit();
    }
}

TEST(LanguagePlaythrough, ALanguageChosenInTheSettingsIsSpokenAtOnceAndKeptAfterARestart) {
    const TemporaryFolder data;
    const auto play = [&data](const std::vector<std::string>& script) {
        Interpreter interpreter(SessionSettings{.dataFolder = data.Path().string()});
        for (const std::string& line : script) {
            EXPECT_THAT(interpreter.Execute(line), testing::StartsWith(R"({"ok":true)")) << line;
        }
        EXPECT_TRUE(interpreter.HasSucceeded()) << "the game logged an error";
        // Read before the session quits, while the rooms screen can still be searched.
        const std::string shown = PlayButtonText();
        interpreter.GetSession().Quit();
        return shown;
    };
    // The language's popup goes once a language is picked, and leaves the settings open.
    EXPECT_EQ(play({"wait rooms", "tap Settings", "wait popup SettingsPopup", "tap Language",
                    "wait popup LocalizationSelectionPopup", "tap German", "wait 1", "tap Close", "wait rooms"}),
              "Spielen");
    EXPECT_EQ(play({"wait rooms"}), "Spielen") << "the language should be kept after a restart";
}

}
}
