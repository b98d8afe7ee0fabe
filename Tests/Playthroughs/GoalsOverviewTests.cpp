/*
 * Opens the goals popup over a running level and checks, by the rectangles drawn on the screen,
 * that the goals stay inside the panel, off the message and off their neighbours. Each combination
 * of level, screen size and language is tried with five goals down to one. A round switches the
 * views, lets a frame's time pass and only then measures, with `DrawnParts` for the goals and
 * `Holds` for the panel.
 */
#include "Core/Localization/LocalizationSystem.h"
#include "Core/Popups/Popup.h"
#include "Core/Popups/PopupSystem.h"
#include "Core/SceneLoading/SceneReference.h"
#include "Engine/Interface/Image.h"
#include "Tests/Playthroughs/OnScreen.h"
#include "Tests/Playthroughs/Player.h"

#include <fstream>

namespace Kestrane::Tests {
namespace {

using Core::Runtime::Locale;
using Core::Runtime::LocalizationSystem;
using Core::Runtime::PopupSystem;
using Core::Runtime::SceneReference;

// Each edge may stand out by up to 0.5, so rounding does not count: with the outer edge at 100, an
// inner edge at 100.4 is held and one at 100.6 is not.
bool Holds(const Rect& outer, const Rect& inner) {
    constexpr float Slack = 0.5F;
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack && inner.Max().x <= outer.Max().x + Slack &&
           inner.Max().y <= outer.Max().y + Slack;
}

/// What a goal's view draws: its pictures' places and its words' letters.
std::vector<Rect> DrawnParts(const GameObject& view) {
    std::vector<Rect> parts;
    // A picture counts with its whole rectangle and a text only with its letters, so a wide text
    // box around a short word is not taken for an overlap.
    for (const Ref<Image>& image : view.GetComponentsInChildren<Image>()) {
        parts.push_back(OnScreen(*image->GetTransform().As<RectTransform>()));
    }
    for (const Ref<Text>& text : view.GetComponentsInChildren<Text>()) {
        // A text without ink adds no part, so it can neither stand out nor overlap.
        if (const std::optional<Rect> ink = InkOnScreen(*text)) {
            parts.push_back(*ink);
        }
    }
    return parts;
}

/// Levels 4 and 11 have five goals each, one of them a goal to clear a kind of chip away; fewer goals are shown by
/// switching the last views off, as the popup's row then lays out only those that are left.
TEST(GoalsOverviewPlaythrough, OneToFiveGoalsStandSideBySideInsideThePanelOnEachScreenInEachLanguage) {
    for (const int level : {4, 11}) {
        for (const Vector2Int& size : {Vector2Int(540, 960), Vector2Int(720, 1280), Vector2Int(540, 1260)}) {
            SCOPED_TRACE(fmt::format("level {} at {}x{}", level, size.x, size.y));
            const TemporaryFolder data;
            std::ofstream(data.Path() / "preferences.json") << R"({"LevelAmountDone": 99, "LastTutorialCompleted": 3})";
            Player play(SessionSettings{.dataFolder = data.Path().string(), .size = size});
            play.Play({"wait rooms", fmt::format("enter {}", level)});
            const Ref<PopupSystem> popups = SceneManager::FindFirst<PopupSystem>();
            popups->Show(Assets::Load<SceneReference>("Scenes/Refs#GoalsOverview"));
            play("wait popup MissionGoalsOverviewPopup");
            const Ref<Transform> panel = popups->CurrentPopup()->GetTransform()->Find("Canvas/Panel");
            ASSERT_TRUE(panel);
            const Ref<Transform> row = panel->Find("Goals");
            const std::vector<Ref<Transform>> views = row->Children();
            ASSERT_EQ(views.size(), 5U);
            const Rect panelRect = OnScreen(*panel.As<RectTransform>());
            // Inside the panel's frame, which is some 30 of its units wide.
            const float frame = 30 * panelRect.width / panel.As<RectTransform>()->GetRect().width;
            // The frame is scaled from the panel's own units to the screen and taken off every
            // side. A panel 600 units wide that is drawn 300 wide gives 30 * 300 / 600 = 15.
            const Rect inside = Rect::FromCorners(panelRect.Min() + Vector2(frame), panelRect.Max() - Vector2(frame));
            Text& message = *panel->Find("Message")->GetComponent<Text>();
            for (const char* language : {"English", "German", "Spanish"}) {
                SceneManager::FindFirst<LocalizationSystem>()->ChangeLocalization(
                    Assets::Load<Locale>(std::string("Localization/Locales#") + language));
                // Stops at 1, so the unsigned count does not wrap below zero. Starting from five
                // again in each language switches the views back on that the language before left
                // off.
                for (std::size_t shown = views.size(); shown >= 1; --shown) {
                    SCOPED_TRACE(fmt::format("{} goals in {}", shown, language));
                    for (std::size_t index = 0; index < views.size(); ++index) {
                        views[index]->GetGameObject()->SetActive(index < shown);
                    }
                    // The measuring has to come after this step, so that the rectangles are those
                    // of the new number of goals and the new language.
                    play("stall 0.0167");
                    const std::optional<Rect> words = InkOnScreen(message);
                    // The letters change with the language, so they are measured in each round.
                    // The test ends here if there are none, as the checks below dereference them.
                    ASSERT_TRUE(words);
                    std::vector<std::vector<Rect>> parts;
                    for (std::size_t index = 0; index < shown; ++index) {
                        parts.push_back(DrawnParts(*views[index]->GetGameObject()));
                        for (const Rect& part : parts.back()) {
                            EXPECT_TRUE(Holds(inside, part)) << "goal " << index << " stands out of the panel";
                            EXPECT_FALSE(part.Overlaps(*words)) << "goal " << index << " covers the message";
                        }
                    }
                    // Only neighbours are compared, as the goals stand in a row. Five goals give
                    // the pairs 0-1 to 3-4, and a single goal gives none.
                    for (std::size_t left = 0; left + 1 < shown; ++left) {
                        for (const Rect& part : parts[left]) {
                            for (const Rect& next : parts[left + 1]) {
                                EXPECT_FALSE(part.Overlaps(next))
                                    << "goals " << left << " and " << left + 1 << " overlap";
                            }
                        }
                    }
                }
            }
            // The last round leaves only the first view on, so all are switched on again before
            // the popup is hidden.
            for (const Ref<Transform>& view : views) {
                view->GetGameObject()->SetActive(true);
            }
            popups->HideAll();
            play("wait board");
        }
    }
}

}
}
