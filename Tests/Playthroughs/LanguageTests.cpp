#include "Core/Localization/LocalizationSystem.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/Text.h"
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
    return screen ? screen->GetTransform()->Find("Play/Text")->GetComponent<Text>()->GetText() : "";
}

TEST(LanguagePlaythrough, TheRoomsScreenSpeaksTheChosenLanguageAtOnceAndAfterARestart) {
    const TemporaryFolder data;
    for (const auto& [language, before, after] :
         {std::tuple("German", "Play", "Spielen"), {"Spanish", "Spielen", "Jugar"}}) {
        Interpreter interpreter(SessionSettings{.dataFolder = data.Path().string()});
        ASSERT_EQ(interpreter.Execute("wait rooms"), R"({"ok":true})");
        EXPECT_EQ(PlayButtonText(), before);
        SceneManager::FindFirst<LocalizationSystem>()->ChangeLocalization(
            Assets::Load<Locale>(std::string("Localization/Locales#") + language));
        EXPECT_EQ(PlayButtonText(), after);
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
