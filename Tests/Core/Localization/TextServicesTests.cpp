/*
 * Runs localization, key word replacement and the scheduling of reminders against texts,
 * components and save files that the tests supply as JSON. Localization is checked across
 * restarts, so its system joins a save group that is enabled only once the system is bound. The
 * reminder test starts the key words first, because their values are put into the reminders'
 * texts.
 */
#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/KeyWords/KeyWordsReplacementSystem.h"
#include "Core/LocalNotifications/LocalNotificationsSystemAndroid.h"
#include "Core/Localization/LocalizationKey.h"
#include "Core/Localization/LocalizationSystem.h"
#include "Core/Popups/PopupSystem.h"
#include "Engine/Device/NotificationCenter.h"
#include "Engine/Text/Text.h"
#include "Tests/Core/Saves/SavingTest.h"

namespace Kestrane::Tests {
namespace {

class TextServicesTest : public SavingTest {
protected:
    TextServicesTest() {
        WriteContent("Texts.assets.json", R"({
            "En": {"type": "Locale", "id": "locale.en", "_localCode": "en"},
            "De": {"type": "Locale", "id": "locale.de", "_localCode": "de"},
            "All": {"type": "LocaleContainer", "id": "all", "_objects": ["#En", "#De"]},
            "Play": {"type": "LocalizationKey", "id": "play", "_localization": [["#En", ""], ["#De", "Spielen"]]}})");
    }

    // The group is enabled last because enabling it loads the save, and a member that registers
    // later than that is refused.
    Ref<LocalizationSystem> StartLocalization() {
        StartSaves();
        const Ref<SaveGroup> group = AddGroup();
        const auto system = Bind(Instantiate<LocalizationSystem>(
            R"({"components": [{"type": "LocalizationSystem", "_defaultLanguage": "Texts#En", "_languages": "Texts#All"}]})"));
        group->SetEnabled(true);
        return system;
    }

    // One word is the beginning of the other, so replacing level first would spoil level-name. The
    // second value holds characters that have a meaning in regular expression replacements and
    // must come out unchanged.
    Ref<KeyWordsReplacementSystem> StartKeyWords() {
        return Bind(Instantiate<KeyWordsReplacementSystem>(R"({"components": [{"type": "KeyWordsReplacementSystem"},
            {"type": "SimpleKeyWordReplacementProvider", "_keyWordBody": "level", "_replaceToValue": "7"},
            {"type": "SimpleKeyWordReplacementProvider", "_keyWordBody": "level-name", "_replaceToValue": "$0 $$"}]})"));
    }
};

TEST_F(TextServicesTest, TextsFollowTheLanguageWhichIsKeptUnlessItIsGone) {
    const auto system = StartLocalization();
    const auto text = Instantiate<Text>(R"({"rect": "fill", "components": [{"type": "Text", "_text": "Play"},
        {"type": "LocalizatorRichText", "_textComponent": ".", "_textKey": "Texts#Play"}]})");
    EXPECT_EQ(text->GetText(), "Play");
    system->ChangeLocalization(Assets::Load<Locale>("Texts#De"));
    EXPECT_EQ(text->GetText(), "Spielen");

    // The save names the locale by its id, locale.de, so the next start finds it again; an id that
    // none of the languages has falls back to the default, English.
    Restart();
    EXPECT_EQ(ReadSave("global.json"), R"({"LocalizationSystem":{"CurrentLocale":"locale.de"}})");
    EXPECT_EQ(StartLocalization()->CurrentLocale()->LocalCode(), "de");
    Restart();
    WriteSave("global.json", R"({"LocalizationSystem":{"CurrentLocale":"removed"}})");
    EXPECT_EQ(StartLocalization()->CurrentLocale()->LocalCode(), "en");
}

TEST_F(TextServicesTest, AKeyIsKnownByItsIdAloneWhateverItsTexts) {
    const std::shared_ptr<LocalizationKey> loaded = Assets::Load<LocalizationKey>("Texts#Play");
    const auto bare = std::make_shared<LocalizationKey>();
    bare->SetIdentity("Other", "play");

    EXPECT_TRUE(loaded->Equals(static_cast<const Object&>(*bare)));
    EXPECT_EQ(loaded->GetHashCode(), bare->GetHashCode());
    EXPECT_EQ(bare->Localize(Assets::Load<Locale>("Texts#De")), "");
    EXPECT_EQ(TakeWarnings().size(), 1);
}

TEST_F(TextServicesTest, KeyWordsAreWholeWordsLongestFirstAndTheirValuesLiteral) {
    const auto system = StartKeyWords();
    // In (@level) the bracket ends the word, giving (7). a@level stays because a letter stands
    // before the sign, and @level_x because the underscore continues the word.
    const auto replacement = system->GetReplacement("(@level) @level-name a@level @level_x");
    EXPECT_EQ(replacement->Result(), "(7) $0 $$ a@level @level_x");

    int updates = 0;
    replacement->Updated += [&] { ++updates; };
    const auto provider = system->GetComponent<KeyWordReplacementProvider>();
    // The value is still 7 here, so this call raises no update; the one after the change to 8
    // does.
    provider->TargetValueChanged();
    *BindField(*provider, "_replaceToValue")->As<std::string>() = "8";
    provider->TargetValueChanged();
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(replacement->Result().starts_with("(8)"));
}

struct TwoReminders final : Object, ILocalNotificationProvider {
    std::string Id() const override { return "reminders"; }
    std::vector<LocalNotificationData> Provide() override {
        // The later reminder comes first, so the order seen in the schedule must come from the
        // delays.
        return {{"Late", "Level @level", "", TimeSpan::FromHours(2)}, {"Soon", "Hello", "", TimeSpan::FromHours(1)}};
    }
};

TEST_F(TextServicesTest, RemindersAreScheduledEarliestFirstOnlyWhileTheGameIsAway) {
    StartKeyWords();
    BindNewComponent<DataVariablesManager>();
    Bind(Ref<PopupSystem>());
    const auto system = BindNewComponent<LocalNotificationsSystemAndroid>();
    const auto reminders = std::make_shared<TwoReminders>();
    system->RegisterProvider(reminders);
    RunFrames();

    const auto& scheduled = Services::Get<DesktopNotificationCenter>().Scheduled();
    Application::ReportFocus(false);
    ASSERT_EQ(scheduled.size(), 2U);
    EXPECT_EQ(scheduled[0].text, "Soon");
    EXPECT_EQ(scheduled[1].title, "Level 7");
    EXPECT_EQ(scheduled[1].number, 2);
    Application::ReportFocus(true);
    // Focus is regained before disabling, so the next loss of focus is a real change that would
    // otherwise schedule both reminders again.
    system->DisableNotifications();
    Application::ReportFocus(false);
    EXPECT_TRUE(scheduled.empty());
}

}
}
