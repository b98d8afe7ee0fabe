/*
 * Drives the game through the playtest interpreter and compares laid-out words with the rectangles
 * that hold them, in each locale of the game's list. Two measuring functions return a line of text
 * for each misfit. The fixture shows the popups one by one, changes the language while each is
 * open, runs a frame and turns those lines into failures. Popup names are read from the game's own
 * scene references, so a popup added to a checked folder is measured without a change here.
 */
#include "Core/Localization/LocalizationKey.h"
#include "Core/Localization/LocalizatorText.h"
#include "Core/Popups/Popup.h"
#include "Core/Popups/PopupSystem.h"
#include "Core/SceneLoading/SceneReference.h"
#include "Engine/Content/ContentDocument.h"
#include "Engine/Interface/Selectable.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/Text.h"
#include "Game/Popups/InformationPopup.h"
#include "Tests/Playthroughs/OnScreen.h"
#include "Tests/Support/EngineTest.h"
#include "Tools/Playtest/Interpreter.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

using Core::Runtime::BaseTextLocalizator;
using Core::Runtime::Locale;
using Core::Runtime::LocaleContainer;
using Core::Runtime::LocalizationKey;
using Core::Runtime::LocalizationSystem;
using Core::Runtime::Popup;
using Core::Runtime::PopupSystem;
using Core::Runtime::SceneReference;
using Game::Runtime::InformationPopup;

/// The texts on screen whose words, in the current language, break inside a word or run out of their place.
std::vector<std::string> Overflowing(const Ref<Popup>& popup = nullptr) {
    std::vector<std::string> found;
    const std::vector<Ref<BaseTextLocalizator>> localizers =
        popup ? popup->GetComponentsInChildren<BaseTextLocalizator>() : SceneManager::FindAll<BaseTextLocalizator>();
    // With nothing to measure the result would be empty and pass, so finding no words is a failure
    // of its own.
    EXPECT_FALSE(localizers.empty()) << (popup ? popup->GetType().Name() : "the screen") << " shows no words";
    for (const Ref<BaseTextLocalizator>& localizer : localizers) {
        const Ref<Text> text = localizer->GetComponent<Text>();
        const Rect area = text->GetTransform().As<RectTransform>()->GetRect();
        const TextLayout& layout = text->GetLayout();
        // The slack in height grows with the letters: at a size of 40, a place 100 high accepts a
        // layout up to 110 high. The width gets only half a unit. The first laid-out character
        // gives the size actually used, and a text without characters falls back on the size it is
        // set to.
        const float size = layout.characters.empty() ? text->FontSize() : layout.characters.front().fontSize;
        // A line's height holds some air above its letters, which may stand out of the place.
        if (layout.hasBrokenWord || layout.size.x > area.width + 0.5F || layout.size.y > area.height + 0.25F * size) {
            found.push_back(fmt::format("{} in {}x{}: \"{}\"", text->GetGameObject()->Name(), area.width, area.height,
                                        text->GetText()));
        }
    }
    return found;
}

/// The air that a label keeps before a control beside it, in the units of its canvas: about what the settings keep
/// between an icon and its label.
constexpr float LeastAir = 28;

/// The words of a popup that run into one of its controls, or come closer to it than `LeastAir`, other than the
/// words that the control itself holds.
std::vector<std::string> Crowding(const Ref<Popup>& popup) {
    std::vector<std::string> found;
    const std::vector<Ref<Selectable>> controls = popup->GetComponentsInChildren<Selectable>();
    for (const Ref<BaseTextLocalizator>& localizer : popup->GetComponentsInChildren<BaseTextLocalizator>()) {
        const Ref<Text> text = localizer->GetComponent<Text>();
        // A text that shows nothing has no ink, and so cannot crowd a control.
        const std::optional<Rect> ink = InkOnScreen(*text);
        if (!ink) {
            continue;
        }
        const auto& area = *text->GetTransform().As<RectTransform>();
        // `LeastAir` is in canvas units, but the ink and the controls are compared on screen. The
        // text's own rectangle gives the scale: 400 units wide and covering 200 on screen, it
        // turns 28 into 14.
        const float air = LeastAir * OnScreen(area).width / area.GetRect().width;
        // Grows only to the left and right. Words above or below a control may come close to it,
        // as long as they do not overlap it.
        const Rect reach{ink->x - air, ink->y, ink->width + 2 * air, ink->height};
        for (const Ref<Selectable>& control : controls) {
            const Rect place = OnScreen(*control->GetTransform().As<RectTransform>());
            // A button's label lies over its button by design, so words beneath the control in the
            // hierarchy are passed over. One text is listed once for each control that it crowds.
            if (!text->GetTransform()->IsChildOf(*control->GetTransform()) && reach.Overlaps(place)) {
                found.push_back(fmt::format("\"{}\" crowds {}", text->GetText(), control->GetGameObject()->Name()));
            }
        }
    }
    return found;
}

class WordsFitPlaythrough : public testing::Test {
protected:
    /// Shows each popup in each language, and writes down what does not fit.
    void CheckPopups(const std::vector<std::string>& names) {
        // Both systems are looked up among the scenes loaded now, so a test has to reach its
        // screen before it calls this.
        const Ref<LocalizationSystem> localization = SceneManager::FindFirst<LocalizationSystem>();
        const Ref<PopupSystem> popups = SceneManager::FindFirst<PopupSystem>();
        for (const std::string& name : names) {
            popups->Show(Assets::Load<SceneReference>("Scenes/Refs#" + name));
            // The current popup can still be null in the first frames, hence the check before
            // `IsShown`. Measuring waits until the popup reports that it is shown.
            interpreter.GetSession().RunUntil(
                name, [&] { return popups->CurrentPopup() && popups->CurrentPopup()->IsShown(); });
            for (const std::shared_ptr<Locale>& locale : Locales()) {
                localization->ChangeLocalization(locale);
                // Words are measured a frame after the change of language, not in the same one, to
                // give the texts time to take it up.
                interpreter.GetSession().RunFrame();
                for (const std::string& text : Overflowing(popups->CurrentPopup())) {
                    ADD_FAILURE() << name << ", " << locale->LocalCode() << ": " << text;
                }
                for (const std::string& text : Crowding(popups->CurrentPopup())) {
                    ADD_FAILURE() << name << ", " << locale->LocalCode() << ": " << text;
                }
            }
            popups->HideAll();
            // Without this wait, the condition for the next name could already hold for the popup
            // that is still closing, and its words would be reported under the wrong name.
            interpreter.GetSession().RunUntil("no popup", [&] { return !popups->HasShowingPopup(); });
        }
    }

    /// The names in `Scenes/Refs` of the popups whose scenes lie in that folder, and not deeper.
    static std::vector<std::string> PopupsIn(std::string_view folder) {
        std::vector<std::string> names;
        for (const auto& [name, value] : ContentDocument::Open("Scenes/Refs.assets.json").Root().Members()) {
            const std::optional<ContentValue> scene = value.Find("_sceneGuid");
            // An entry without a scene gets an empty path, which does not start with the folder
            // and so is left out.
            const std::string_view path = scene ? scene->AsText() : "";
            // The folder has to end in a slash, since the search for a deeper one starts right
            // after it. For "Scenes/Popups/", the path "Scenes/Popups/A" is kept, and
            // "Scenes/Popups/Level/A" is not.
            if (path.starts_with(folder) && path.find('/', folder.size()) == std::string_view::npos) {
                names.emplace_back(name);
            }
        }
        // A renamed or mistyped folder would otherwise leave the caller with no popups to check,
        // and a test that passes.
        EXPECT_FALSE(names.empty()) << folder;
        return names;
    }

    static std::vector<std::shared_ptr<Locale>> Locales() {
        return Assets::Load<LocaleContainer>("Localization/Locales#All")->GetAssets();
    }

    // Declared before the interpreter, which takes its path: members are made in this order and
    // destroyed in reverse, so the folder outlives the game that writes to it.
    TemporaryFolder data;
    Playtest::Interpreter interpreter{Playtest::SessionSettings{.dataFolder = data.Path().string()}};
};

TEST_F(WordsFitPlaythrough, EveryWordOfTheRoomsAndTheirPopupsFitsItsPlaceInEveryLanguage) {
    ASSERT_EQ(interpreter.Execute("wait rooms"), R"({"ok":true})");
    // Leaves no popup showing, so the loop below measures the screen by itself.
    CheckPopups(PopupsIn("Scenes/Popups/"));
    for (const std::shared_ptr<Locale>& locale : Locales()) {
        SceneManager::FindFirst<LocalizationSystem>()->ChangeLocalization(locale);
        interpreter.GetSession().RunFrame();
        EXPECT_THAT(Overflowing(), testing::IsEmpty()) << locale->LocalCode();
    }
    EXPECT_TRUE(interpreter.HasSucceeded()) << "the game logged an error";
    interpreter.GetSession().Quit();
}

TEST_F(WordsFitPlaythrough, ANoticeShowsTheWordsItIsGivenInThePlayersLanguage) {
    ASSERT_EQ(interpreter.Execute("wait rooms"), R"({"ok":true})");
    // The language is set before the popup opens, whereas `CheckPopups` changes it under an open
    // one.
    SceneManager::FindFirst<LocalizationSystem>()->ChangeLocalization(
        Assets::Load<Locale>("Localization/Locales#German"));
    auto args = std::make_shared<InformationPopup::Args>();
    args->TitleKey = Assets::Load<LocalizationKey>("Localization/Popups#GiftTitle");
    args->MessageKey = Assets::Load<LocalizationKey>("Localization/Popups#GiftMessage");
    const Ref<PopupSystem> popups = SceneManager::FindFirst<PopupSystem>();
    popups->Show(Assets::Load<SceneReference>("Scenes/Refs#Information"), args);
    interpreter.GetSession().RunUntil("the notice",
                                      [&] { return popups->CurrentPopup() && popups->CurrentPopup()->IsShown(); });
    std::vector<std::string> texts;
    for (const Ref<Text>& text : popups->CurrentPopup()->GetComponentsInChildren<Text>()) {
        texts.push_back(text->GetText());
    }
    // Checks the number and order of the texts too. The first two come from the keys in `args`;
    // the last is not passed in, and has to be in German as well.
    EXPECT_THAT(texts, testing::ElementsAre("Ein kleines Geschenk", "Knapp bei Kasse? Die hier gehen aufs Haus.",
                                            "Alles klar"));
    EXPECT_TRUE(interpreter.HasSucceeded()) << "the game logged an error";
    interpreter.GetSession().Quit();
}

TEST_F(WordsFitPlaythrough, EveryWordOfALevelsPopupsFitsItsPlaceInEveryLanguage) {
    for (const std::string command : {"wait rooms", "tap Play", "wait board"}) {
        // Stops at the first command that fails, because each one needs the screen that the one
        // before it led to.
        ASSERT_EQ(interpreter.Execute(command), R"({"ok":true})") << command;
    }
    CheckPopups(PopupsIn("Scenes/Popups/Level/"));
    EXPECT_TRUE(interpreter.HasSucceeded()) << "the game logged an error";
    interpreter.GetSession().Quit();
}

}
}
