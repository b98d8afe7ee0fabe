#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Pixels.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Tutorial/TutorialController.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Grid/GridSystem.h"
#include "Tests/Support/EngineTest.h"
#include "Tools/Playtest/Interpreter.h"
#include "Tools/Soak/DataFolder.h"

#include <fmt/format.h>

#include <fstream>

namespace Kestrane::Tests {
namespace {

using Match3::Runtime::CellComponent;
using Playtest::Interpreter;

/// The answers to the script, one a line, on saves as they are after the first levels.
std::vector<std::string> Play(const std::vector<std::string>& script, bool isRendering) {
    const Soak::DataFolder data(5, 5);
    Interpreter player({.dataFolder = data.Path(), .seed = 11, .isRendering = isRendering});
    std::vector<std::string> answers;
    answers.reserve(script.size());
    for (const std::string& line : script) {
        answers.push_back(player.Execute(line));
    }
    player.GetSession().Quit();
    return answers;
}

TEST(RenderingPlaythrough, DrawingChangesNoAnswerOfTheSameSeedAndScript) {
    // A level with falls to both sides, a chain, random play over the board and the popups, and the way back.
    const std::vector<std::string> script{"wait rooms", "enter 5",    "state", "chain 0,0 1,0", "wait board",
                                          "state",      "monkey 120", "state", "wait 2",        "state"};
    const auto drawn = Play(script, true);
    const auto undrawn = Play(script, false);
    ASSERT_EQ(drawn.size(), undrawn.size());
    for (std::size_t line = 0; line < script.size(); ++line) {
        EXPECT_EQ(drawn[line], undrawn[line]) << "after '" << script[line] << "'";
    }
    EXPECT_THAT(undrawn[5], testing::HasSubstr(R"("screen":"level")")) << "the script reached the level";
}

/// How bright a patch of a picture looks, on average: the luma of its pixels.
double Brightness(const Pixels& picture, Vector2Int from, Vector2Int to) {
    double sum = 0;
    int count = 0;
    for (int y = std::max(from.y, 0); y < std::min(to.y, picture.size.y); ++y) {
        for (int x = std::max(from.x, 0); x < std::min(to.x, picture.size.x); ++x) {
            const Color colour = picture.At(x, y);
            sum += 0.299 * colour.r + 0.587 * colour.g + 0.114 * colour.b;
            ++count;
        }
    }
    return count == 0 ? 0 : sum / count;
}

TEST(RenderingPlaythrough, EachFirstLessonLightsItsTwoCellsAboveTheDimmedBoard) {
    struct Lesson {
        int level;
        std::array<Vector2Int, 2> cells;
    };
    for (const Lesson& lesson :
         {Lesson{0, {{{2, 3}, {3, 3}}}}, Lesson{1, {{{2, 3}, {3, 3}}}}, Lesson{2, {{{3, 3}, {4, 3}}}}}) {
        SCOPED_TRACE(fmt::format("level {}", lesson.level));
        const TemporaryFolder data;
        std::ofstream(data.Path() / "preferences.json")
            << fmt::format(R"({{"LevelAmountDone": {0}, "LastTutorialCompleted": {0}}})", lesson.level);
        Interpreter player({.dataFolder = data.Path().string(), .isRendering = true});
        ASSERT_EQ(player.Execute(fmt::format("enter {}", lesson.level)), R"({"ok":true})");
        // The board darkens a second after it is in place, over a second.
        player.Execute("wait 3");
        // The hand that slides between the two cells is put away: the picture shows what the holes let through.
        const Ref<Game::Runtime::TutorialController> tutorial =
            SceneManager::FindFirst<Game::Runtime::TutorialController>();
        ASSERT_TRUE(tutorial);
        tutorial->GetTransform()->Find("Hand")->GetGameObject()->SetActive(false);
        const Pixels shown = Services::Get<Graphics>().Capture(Screen::Size());
        const float cellSize =
            Playtest::Board::ScreenPositionOf({1, 0}).x - Playtest::Board::ScreenPositionOf({0, 0}).x;
        const auto brightnessOf = [&](Vector2Int cell) {
            // The screen counts up from its lower edge, a picture down from its upper one.
            const Vector2 onScreen = Playtest::Board::ScreenPositionOf(cell);
            const Vector2 middle(onScreen.x, static_cast<float>(shown.size.y) - onScreen.y);
            return Brightness(shown, Vector2Int(Vector2(middle.x - cellSize * 0.4F, middle.y - cellSize * 0.4F)),
                              Vector2Int(Vector2(middle.x + cellSize * 0.4F, middle.y + cellSize * 0.4F)));
        };
        double brightestDimmed = 0;
        for (const Ref<CellComponent>& cell : Playtest::Board::FindGrid()->Cells()) {
            if (std::ranges::find(lesson.cells, cell->GridPosition()) == lesson.cells.end()) {
                brightestDimmed = std::max(brightestDimmed, brightnessOf(cell->GridPosition()));
            }
        }
        for (const Vector2Int& cell : lesson.cells) {
            EXPECT_GE(brightnessOf(cell), brightestDimmed * 1.4)
                << "cell " << cell.x << "," << cell.y << " shows " << brightnessOf(cell) / brightestDimmed
                << " times the brightest dimmed cell";
        }
        EXPECT_TRUE(player.HasSucceeded()) << "the game logged an error";
        player.GetSession().Quit();
    }
}

}
}
