/*
 * Drives the language popup and its list of buttons against a small set of content. The fixture
 * writes the languages and a button template, makes English current, binds the system and the
 * popup, and then builds the panel that fills the list. Tests show the popup through the panel,
 * press a button by its language code, and read back the buttons' looks, the current locale and
 * the popup's lock. One more test checks that a view's presenters receive the current language.
 */
#include "Core/Localization/LocalizationKey.h"
#include "Core/Localization/LocalizationSystem.h"
#include "Core/Popups/ClosePopupTriggers.h"
#include "Core/Popups/PopupSystem.h"
#include "Core/Presenters/PresenterHub.h"
#include "Engine/Interface/Button.h"
#include "Engine/Text/Text.h"
#include "Game/Localization/LocalizationChangeAction.h"
#include "Game/Localization/LocalizationSelectionPopup.h"
#include "Game/Localization/LocalizationsPanel.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

/// Writes down the codes of the languages that reach it.
class LocaleProbe final : public BaseBehaviour, public IPresenter<Locale> {
public:
    void Initialize(const std::shared_ptr<Locale>& model) override { seen.push_back(model->LocalCode()); }

    // In order of arrival with repeats kept, so a second delivery of the same language can be told
    // from none.
    std::vector<std::string> seen;
};

}

KESTRANE_TYPE(LocaleProbe, BaseBehaviour, IPresenter<Locale>);

namespace {

class LocalizationUiTest : public ContextTest {
protected:
    // The order matters: the content has to be written before it is loaded by name, and the system
    // and the popup are bound before the panel is built.
    LocalizationUiTest() {
        // French can be loaded but is left out of the container, so it is not supported until a
        // test adds it.
        WriteContent("Lang.assets.json", R"({
            "En": {"type": "Locale", "id": "lang.en", "_localCode": "en"},
            "De": {"type": "Locale", "id": "lang.de", "_localCode": "de"},
            "Fr": {"type": "Locale", "id": "lang.fr", "_localCode": "fr"},
            "Locales": {"type": "LocaleContainer", "id": "lang.locales", "_objects": ["#En", "#De"]},
            "Name": {"type": "LocalizationKey", "id": "lang.name", "_localization": [["#En", "English"], ["#De", "Deutsch"]]}})");
        WriteContent("Lang/Button.template.json", R"({"name": "Button", "components": [{"type": "PresenterHub"},
            {"type": "Button"}, {"type": "LocalizationChangeAction", "_activeLanguage": "./Active",
             "_notActiveLanguage": "./Other"}], "children": [{"name": "Active"}, {"name": "Other"}]})");
        localization =
            Spawn(R"({"active": false, "components": [{"type": "LocalizationSystem", "_languages": "Lang#Locales"}]})")
                ->GetComponent<LocalizationSystem>();
        localization->ChangeLocalization(Language("En"));
        Bind(localization);
        Bind(Spawn(R"({"active": false, "components": [{"type": "PopupSystem"}]})")->GetComponent<PopupSystem>());
        // The close trigger starts disabled, so a test that finds it enabled knows that something
        // switched it on since.
        const Ref<GameObject> popupObject = Spawn(R"({"active": false, "components": [
            {"type": "LocalizationSelectionPopup", "_closeButtons": ["./Close:ClosePopupWithButtonPressed"]}],
            "children": [{"name": "Close", "components": [{"type": "ClosePopupWithButtonPressed", "enabled": false}]}]})");
        popup = popupObject->GetComponent<LocalizationSelectionPopup>();
        // The popup's object is spawned inactive, so the search has to include inactive objects.
        closeButton = popupObject->GetComponentInChildren<ClosePopupWithButtonPressed>(Inactive::Include);
        // The explicit type binds the object as a Popup; deduction would pick its own class.
        Bind<Popup>(Ref<Popup>(popup));
        panel = Instantiate<LocalizationsPanel>(R"({"components": [{"type": "LocalizationsPanel",
            "_presenterPrefab": "Lang/Button:PresenterHub", "_parentTransform": "./List"}], "children": [{"name": "List"}]})");
    }

    static std::shared_ptr<Locale> Language(const std::string& name) { return Assets::Load<Locale>("Lang#" + name); }

    std::vector<Ref<Transform>> Buttons() const { return panel->GetTransform()->Find("List")->Children(); }

    /// Each button's name, starred when it has the current-language look.
    std::string Looks() const {
        // With English current and German beside it this gives "en* de ", in the order of the list
        // and with a space after each name.
        std::string looks;
        for (const Ref<Transform>& button : Buttons()) {
            const bool active = button->Find("Active")->GetGameObject()->IsActiveSelf();
            // Exactly one of the two children may be on; both on or both off fails here, whatever
            // text comes out.
            EXPECT_NE(active, button->Find("Other")->GetGameObject()->IsActiveSelf()) << button->Name();
            looks += button->Name() + (active ? "* " : " ");
        }
        return looks;
    }

    // Calls the action's handler directly, without a click through the Button. The name is a
    // language code that must be in the list.
    void Press(const std::string& name) const {
        panel->GetTransform()->Find("List/" + name)->GetComponent<LocalizationChangeAction>()->OnButtonPressed();
    }

    Ref<LocalizationSystem> localization;
    Ref<LocalizationSelectionPopup> popup;
    Ref<ClosePopupWithButtonPressed> closeButton;
    Ref<LocalizationsPanel> panel;
};

TEST_F(LocalizationUiTest, ShowingThePopupMarksOnlyTheCurrentLanguageAndAllowsAChange) {
    panel->OnPopupShown(popup);
    EXPECT_EQ(Looks(), "en* de ");
    EXPECT_TRUE(popup->IsChangingAllow());
}

TEST_F(LocalizationUiTest, PressingAnotherLanguageChangesToItAndAllowsTheNextChangeAtOnce) {
    panel->OnPopupShown(popup);
    Press("en");
    EXPECT_EQ(localization->CurrentLocale(), Language("En")) << "the current language's button does nothing";

    Press("de");
    EXPECT_EQ(localization->CurrentLocale(), Language("De"));
    EXPECT_EQ(Looks(), "en de* ");
    EXPECT_TRUE(popup->IsChangingAllow());
    EXPECT_TRUE(closeButton->IsEnabled()) << "the close buttons are unlocked again";

    Press("en");
    EXPECT_EQ(localization->CurrentLocale(), Language("En"));
    EXPECT_EQ(Looks(), "en* de ");
}

TEST_F(LocalizationUiTest, ALanguageThatIsNoLongerSupportedKeepsThePopupLockedUntilItIsShownAgain) {
    panel->OnPopupShown(popup);
    localization->ChangeLocalization(Language("En"));
    // GetAssets gives a reference, so this edits the loaded container itself. The list was filled
    // before the edit and still has its "de" button, which is how a language that is no longer
    // supported can be pressed.
    Assets::Load<LocaleContainer>("Lang#Locales")->GetAssets() = {Language("En")};
    Press("de");
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::StartsWith("Language is not found: ")));
    EXPECT_EQ(localization->CurrentLocale(), Language("En"));
    // A change that goes through ends with the popup unlocked; this one was refused, so the lock
    // stays on.
    EXPECT_FALSE(popup->IsChangingAllow());
    EXPECT_FALSE(closeButton->IsEnabled());

    panel->OnPopupShown(popup);
    // This showing has a button to drop, so frames run before the list is read.
    RunFrames();
    EXPECT_EQ(Looks(), "en* ");
    EXPECT_TRUE(popup->IsChangingAllow());
}

TEST_F(LocalizationUiTest, TheListKeepsItsButtonsAndFollowsTheSupportedLanguages) {
    panel->OnPopupShown(popup);
    const Ref<Transform> english = Buttons().front();
    std::vector<std::shared_ptr<Locale>>& supported = Assets::Load<LocaleContainer>("Lang#Locales")->GetAssets();
    supported = {Language("En"), Language("Fr")};
    panel->OnPopupShown(popup);
    RunFrames();
    EXPECT_EQ(Looks(), "en* fr ");
    EXPECT_EQ(Buttons().front(), english) << "a button that is still needed is kept";
}

TEST_F(LocalizationUiTest, TheCurrentLanguageReachesItsViewsWhenEnabledAndAfterEachChange) {
    const Ref<GameObject> view = Instantiate(R"({"components": [{"type": "PresenterHub"},
        {"type": "CurrentLocalizationPresenterInitializer"}, {"type": "LocaleProbe"}], "children": [
        {"name": "Name", "components": [{"type": "Text"}, {"type": "LocalizationNamePresenter"}]}]})");
    const Ref<LocaleProbe> probe = view->GetComponent<LocaleProbe>();
    localization->ChangeLocalization(Language("De"));
    view->SetActive(false);
    view->SetActive(true);
    // "en" comes when the view is first enabled, the first "de" from the change, and the second
    // "de" from switching the view off and on. Switching it off adds nothing.
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"en", "de", "de"}));

    const Ref<Transform> name = view->GetTransform()->Find("Name");
    name->GetComponent<LocalizationNamePresenter>()->Initialize(Assets::Load<LocalizationKey>("Lang#Name"));
    EXPECT_EQ(name->GetComponent<Text>()->GetText(), "Deutsch");
}

}
}
