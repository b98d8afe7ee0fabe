/*
 * Checks how key words such as @user_name and @level are replaced in texts, and when a shown text
 * follows a change. The fixture binds a current level, user settings, two languages and a
 * replacement system whose providers supply the words. Tests either ask the system directly or
 * make a Text with a replacer presenter and read what it shows.
 */
#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/KeyWords/KeyWordsReplacementSystem.h"
#include "Core/Localization/LocalizationSystem.h"
#include "Core/Saves/SaveGroup.h"
#include "Engine/Text/Text.h"
#include "Game/KeyWords/KeyWordsTextReplacerPresenter.h"
#include "Game/User/UserSettings.h"
#include "Tests/Game/ServicesTest.h"

namespace Kestrane::Tests {
namespace {

class KeyWordsTest : public ServicesTest {
protected:
    KeyWordsTest() {
        WriteContent("TestTexts.assets.json", R"({
            "En": {"type": "Locale", "id": "test.texts.en", "_localCode": "en"},
            "De": {"type": "Locale", "id": "test.texts.de", "_localCode": "de"},
            "All": {"type": "LocaleContainer", "id": "test.texts.all", "_objects": ["#En", "#De"]},
            "Player": {"type": "LocalizationKey", "id": "test.texts.player",
                       "_localization": [["#En", "Player"], ["#De", "Spieler"]]}})");
        BindLevels();
        MakeLevelCurrent();
        Bind(Spawn(R"({"active": false, "components": [{"type": "SaveGroup"}]})")->GetComponent<SaveGroup>());
        BindNewComponent<DataVariablesManager>();
        settings = Bind(Instantiate<UserSettings>(R"({"components": [{"type": "UserSettings"}]})"));
        localization = Bind(Instantiate<LocalizationSystem>(R"({"components": [{"type": "LocalizationSystem",
            "_defaultLanguage": "TestTexts#En", "_languages": "TestTexts#All"}]})"));
        // The providers sit on the same object as the system and name their words without the
        // leading @.
        system = Bind(Instantiate<KeyWordsReplacementSystem>(R"({"components": [{"type": "KeyWordsReplacementSystem"},
            {"type": "UserNameReplacementProvider", "_keyWordBody": "user_name", "_defaultUserNameKey": "TestTexts#Player"},
            {"type": "MainLevelIndexReplacementProvider", "_keyWordBody": "level"}]})"));
    }

    // Makes a text whose presenter works on the Text of its own object. The words go into the JSON
    // as they are, so quotes or backslashes would need escaping.
    Ref<Text> MakeText(const std::string& text) {
        return Instantiate<Text>(R"({"components": [{"type": "Text", "_text": ")" + text +
                                 R"("}, {"type": "KeyWordsTextReplacerPresenter", "_textPresenterComponent": "."}]})");
    }

    Ref<UserSettings> settings;
    Ref<LocalizationSystem> localization;
    Ref<KeyWordsReplacementSystem> system;
};

TEST_F(KeyWordsTest, ATextShowsThePlayersNameOrTheDefaultAndFollowsANewNameWhileEnabled) {
    const Ref<Text> greeting = MakeText("Hi @user_name on @level");
    const Ref<Text> asleep = MakeText("Bye @user_name");
    EXPECT_EQ(greeting->GetText(), "Hi Player on 2");
    localization->ChangeLocalization(Assets::Load<Locale>("TestTexts#De"));
    // Without a user name the default comes from a localization key, so it changes with the
    // language. The system is asked directly here, not through a shown text.
    EXPECT_EQ(system->Replace("@user_name"), "Spieler");

    // It already shows "Bye Player" from the time it was enabled, and that is what must remain.
    asleep->GetComponent<KeyWordsTextReplacerPresenter>()->SetEnabled(false);
    settings->SetUserName("Ada");
    EXPECT_EQ(greeting->GetText(), "Hi Ada on 2");
    EXPECT_EQ(asleep->GetText(), "Bye Player") << "a disabled text does not follow";
}

TEST_F(KeyWordsTest, AnEnabledAgainTextStartsFromWhatItShowsSoReplacedWordsStayAsTheyAre) {
    const Ref<Text> greeting = MakeText("Hi @user_name");
    const auto presenter = greeting->GetComponent<KeyWordsTextReplacerPresenter>();
    // By now the key word has been overwritten with "Player". Enabling takes that text as the new
    // source, which has no key word left for the name to fill.
    presenter->SetEnabled(false);
    presenter->SetEnabled(true);
    settings->SetUserName("Ada");
    EXPECT_EQ(greeting->GetText(), "Hi Player");
}

TEST_F(KeyWordsTest, TheLevelIsReadWheneverATextIsReplaced) {
    EXPECT_EQ(system->Replace("Level @level"), "Level 2");
    // Only the level information is swapped, with number 11 and the same level and pack. The
    // system is told nothing, so a remembered number would still give 2.
    levels->info = std::make_shared<CurrentLevelInfo>("other", 11, levels->info->GetLevel(), levels->info->Pack());
    EXPECT_EQ(system->Replace("Level @level"), "Level 11");
}

}
}
