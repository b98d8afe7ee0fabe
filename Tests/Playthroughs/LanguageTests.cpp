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

}
}
