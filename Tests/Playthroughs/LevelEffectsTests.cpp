/*
 * Plays one level by commands and reads the scene's components between them, to check the line
 * over a dragged chain, the swelling of chosen chips, the flight of collected tokens, and the
 * warning and faster music of the last moves. The fixture writes the preferences, enters the level
 * and, when a test ends, checks for logged errors and quits. Tests pick their chips from the
 * board's state answer and play them either as a chain of cells or as finger positions in pixels.
 * Because the board changes with each chain, chips are looked up again before each new one.
 */
#include "Core/Movement/PathMovementControllers.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/ContentDocument.h"
#include "Engine/Interface/Slider.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Match3Services/PaintFillerUIEffect.h"
#include "Game/MovesEffects/MovesThresholdEffects.h"
#include "Game/MovesEffects/MusicSpeedController.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Chain/ChainLineController.h"
#include "Match3/Chain/ChainLinePresenter.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipViews/ChipPresenter.h"
#include "Tests/Support/EngineTest.h"
#include "Tools/Playtest/Board.h"
#include "Tools/Playtest/Interpreter.h"

#include <fstream>
#include <set>

namespace Kestrane::Tests {
namespace {

using Core::Runtime::RandomParabolicMovementController;
using Game::Runtime::MovesThresholdEffects;
using Game::Runtime::MusicSpeedController;
using Game::Runtime::PaintFillerUIEffect;
using Match3::Runtime::ChainLaserPresenter;
using Match3::Runtime::ChainLineController;
using Playtest::Interpreter;
using Playtest::SessionSettings;

/// A level of the main pack without a lesson, played from a data folder in which every room is open.
class LevelEffectsPlaythrough : public testing::Test {
protected:
    static constexpr int Level = 4;

    void SetUp() override {
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the command below enters the level.
        std::ofstream(data.Path() / "preferences.json") << R"({"LevelAmountDone": 99, "LastTutorialCompleted": 3})";
        Run(fmt::format("enter {}", Level));
    }

    void TearDown() override {
        EXPECT_TRUE(interpreter.HasSucceeded()) << "the game logged an error";
        interpreter.GetSession().Quit();
    }

    // A refused command marks the test as failed but does not stop it, so the commands after it
    // still run.
    void Run(const std::string& command) {
        EXPECT_THAT(interpreter.Execute(command), testing::HasSubstr(R"("ok":true)")) << command;
    }

    ContentDocument State() { return {"state", interpreter.Execute("state")}; }

    /// Two chips of one colour side by side, and a third beside the second, if there is one; of the colours given,
    /// if any are.
    std::vector<Vector2Int> SameColourRun(std::size_t length, const std::set<std::string>& wanted = {}) {
        const ContentDocument state = State();
        std::map<std::pair<int, int>, std::string> colours;
        for (const ContentValue& cell : state.Root()["level"]["cells"].Items()) {
            if (const ContentValue colour = cell["color"];
                colour.IsString() && cell["inZone"].AsBool() &&
                (wanted.empty() || wanted.contains(std::string(colour.AsText())))) {
                colours[{static_cast<int>(cell["x"].AsInteger(0, 99)), static_cast<int>(cell["y"].AsInteger(0, 99))}] =
                    colour.AsText();
            }
        }
        std::vector<Vector2Int> best;
        // The search calls itself by name, which a lambda held in an auto variable could not do,
        // hence the std::function.
        const std::function<void(std::vector<Vector2Int>&)> extend = [&](std::vector<Vector2Int>& run) {
            if (run.size() > best.size()) {
                best = run;
            }
            // Sideways, up and down only: chips that touch at a corner do not continue a run.
            for (const Vector2Int& step : {Vector2Int(1, 0), Vector2Int(-1, 0), Vector2Int(0, 1), Vector2Int(0, -1)}) {
                const Vector2Int next = run.back() + step;
                const auto found = colours.find({next.x, next.y});
                // The size check ends the whole search once a long enough run is known. The colour
                // is compared with the run's first chip, which is always in the map because runs
                // start from its keys, and the last check keeps a chip from being used twice.
                if (best.size() < length && found != colours.end() && found->second == colours[{run[0].x, run[0].y}] &&
                    std::ranges::find(run, next) == run.end()) {
                    run.push_back(next);
                    extend(run);
                    // All depths share one run, so the step is taken back before the next
                    // neighbour is tried; the best run was copied and is not affected.
                    run.pop_back();
                }
            }
        };
        // The map is ordered by x and then y, so the same board gives the same run each time.
        for (const auto& [at, colour] : colours) {
            std::vector<Vector2Int> run{{at.first, at.second}};
            extend(run);
            if (best.size() >= length) {
                break;
            }
        }
        return best;
    }

    // The temporary document lives until the end of this statement, by which time the number has
    // been read out of it.
    int MovesLeft() { return static_cast<int>(State().Root()["level"]["movesLeft"].AsInteger(0, 999)); }

    // Must stay declared before the interpreter, whose initializer reads this path. Members are
    // destroyed in reverse order, so the folder also outlasts the interpreter.
    const TemporaryFolder data;
    Interpreter interpreter{SessionSettings{.dataFolder = data.Path().string()}};
};

TEST_F(LevelEffectsPlaythrough, ADraggedChainIsDrawnOverItsChipsAndFillsTheChainBarUntilTheFingerLifts) {
    const std::vector<Vector2Int> run = SameColourRun(3);
    ASSERT_EQ(run.size(), 3U) << "no three chips of one colour in a row";
    const Ref<ChainLaserPresenter> beam = SceneManager::FindFirst<ChainLaserPresenter>();
    const Ref<PaintFillerUIEffect> bar = SceneManager::FindFirst<PaintFillerUIEffect>();
    ASSERT_TRUE(beam && bar);
    const Ref<Slider> fill = bar->GetComponent<Slider>();

    // The finger goes from chip to chip in small steps, as a player's does; the commands count from the top.
    const auto pixels = [](Vector2 at) {
        // Board positions count y from the bottom, so it is turned over here: on a screen 960
        // high, a y of 260 is sent as 700.
        return fmt::format("{} {}", at.x, static_cast<float>(Screen::Height()) - at.y);
    };
    Vector2 finger = Playtest::Board::ScreenPositionOf(run[0]);
    Run("press " + pixels(finger));
    for (const Vector2Int& cell : run) {
        const Vector2 target = Playtest::Board::ScreenPositionOf(cell);
        // The steps land at a quarter, a half, three quarters and the whole of the way, so the
        // finger ends exactly on the chip. For the first chip start and target are the same, and
        // the finger stays where it was pressed.
        for (int step = 1; step <= 4; ++step) {
            Run("move " + pixels(glm::mix(finger, target, static_cast<float>(step) / 4)));
        }
        finger = target;
    }
    Run("wait 0.5");
    EXPECT_EQ(beam->PointsCount(), 3) << "one point of the beam for each chip of the chain";
    // The beam and the live line both.
    const std::vector<Ref<LineRenderer>> lines = SceneManager::FindAll<LineRenderer>();
    EXPECT_EQ(lines.size(), 2U);
    const Ref<Match3::Runtime::ChipPresenter> chip = SceneManager::FindFirst<Match3::Runtime::ChipPresenter>();
    ASSERT_TRUE(chip);
    for (const Ref<LineRenderer>& line : lines) {
        // Both lines must lie on a strictly higher sorting layer than each renderer of the chip;
        // an equal layer fails too.
        for (const Ref<Renderer>& renderer : chip->GetComponentsInChildren<Renderer>()) {
            EXPECT_GT(line->SortingLayerId(), renderer->SortingLayerId())
                << line->GetGameObject()->Name() << " under " << renderer->GetGameObject()->Name();
        }
    }
    // Three sevenths is about 0.43. Two chips would give 0.29 and four 0.57, both outside the
    // tolerance, so a miscount by one is caught.
    EXPECT_NEAR(fill->Value(), 3.0F / 7, 0.05F) << "three chips of a bar of seven";

    Run("release");
    Run("wait 1");
    EXPECT_EQ(beam->PointsCount(), 0);
    EXPECT_LT(fill->Value(), 0.05F) << "the bar empties with the chain";
}

TEST_F(LevelEffectsPlaythrough, AChosenChipSwellsUnderALineFromTheFingerAndSettlesWhenLetGo) {
    const std::vector<Vector2Int> run = SameColourRun(2);
    ASSERT_EQ(run.size(), 2U) << "no two chips of one colour side by side";
    const auto at = [](Vector2Int cell) {
        const Vector2 screen = Playtest::Board::ScreenPositionOf(cell);
        return fmt::format("{} {}", screen.x, static_cast<float>(Screen::Height()) - screen.y);
    };
    // The chip is looked up anew on each call, and the scale is the swelling node's own, so
    // scaling of its parents does not count. At rest it is 1.
    const auto swell = [](Vector2Int cell) {
        const Ref<Match3::Runtime::ChipComponent> chip = Playtest::Board::FindCell(cell)->Chip();
        return chip->Presenter()->GetTransform()->Find("Birth/Swell")->LocalScale().x;
    };
    const Ref<ChainLineController> controller = SceneManager::FindFirst<ChainLineController>();
    ASSERT_TRUE(controller);
    // The live line is the one without a beam's presenter.
    const auto liveEnd = [] {
        // The end is the line object's position plus its last point. Without a live line the
        // result is a point so far off that the distance check must fail.
        for (const Ref<LineRenderer>& line : SceneManager::FindAll<LineRenderer>()) {
            if (!line->GetComponent<ChainLaserPresenter>()) {
                return line->GetTransform()->Position() + line->GetPosition(line->PositionCount() - 1);
            }
        }
        return Vector3(std::numeric_limits<float>::max());
    };

    // A finger lifted from one chip comes down on the other: the new line starts where it lands, not where it left.
    Run("press " + at(run[1]));
    // Both cells are used again below, so a press and release on a single chip has to leave them
    // on the board.
    Run("release");
    Run("wait 0.5");
    Run("press " + at(run[0]));
    Run("wait 0.3");
    const Vector3 first = Playtest::Board::FindCell(run[0])->GetTransform()->Position();
    // Compared in the plane only, as the line may lie at another depth than the chip.
    EXPECT_LT(glm::distance(Vector2(liveEnd()), Vector2(first)), 0.05F) << "the first link runs to the finger";
    EXPECT_GT(swell(run[0]), 1.1F) << "a chosen chip swells";

    Run("move " + at(run[1]));
    Run("wait 0.3");
    EXPECT_GT(swell(run[1]), 1.1F);
    // Cut back to the first chip, the second goes back to its size; lifted, the first does too.
    Run("move " + at(run[0]));
    Run("wait 0.3");
    EXPECT_NEAR(swell(run[1]), 1.0F, 0.01F);
    EXPECT_GT(swell(run[0]), 1.1F);
    Run("release");
    Run("wait 0.3");
    EXPECT_NEAR(swell(run[0]), 1.0F, 0.01F);
}

TEST_F(LevelEffectsPlaythrough, ChipsThatAGoalWantsArcToItsCounterRatherThanFlyStraight) {
    // The goals open at the start of this level.
    const std::vector<Vector2Int> run = SameColourRun(3, {"Red", "Yellow", "Green"});
    ASSERT_EQ(run.size(), 3U) << "no three chips of a wanted colour in a row";
    // Builds one command from the cells in the order of the run, such as "chain 2,3 3,3 3,4".
    std::string chain = "chain";
    for (const Vector2Int& cell : run) {
        chain += fmt::format(" {},{}", cell.x, cell.y);
    }
    Run(chain);
    std::map<const void*, std::vector<Vector2>> paths;
    // Ninety steps of 0.0167 seconds cover about a second and a half, with each token's position
    // noted after every step.
    for (int frame = 0; frame < 90; ++frame) {
        Run("stall 0.0167");
        for (const Ref<RandomParabolicMovementController>& flight :
             SceneManager::FindAll<RandomParabolicMovementController>()) {
            // The controller's address serves only to tell the tokens apart. It is never followed
            // afterwards, so a path may outlive its token.
            paths[&*flight].emplace_back(flight->GetTransform()->Position());
        }
    }
    EXPECT_EQ(paths.size(), 3U) << "a token for each chip";
    for (const auto& [flight, path] : paths) {
        ASSERT_GE(path.size(), 10U) << "a token is seen on its way";
        const Vector2 start = path.front();
        // Unit direction of the straight line from where the token was first seen to where it was
        // last seen; the two places must differ for it to exist.
        const Vector2 along = glm::normalize(path.back() - start);
        float bow = 0;
        for (const Vector2& at : path) {
            // With a unit direction, the cross product is the distance from the straight line.
            // Along (1, 0) from the origin, the point (3, 2) gives 2.
            bow = std::max(bow, std::abs(along.x * (at.y - start.y) - along.y * (at.x - start.x)));
        }
        // A token that covers 10 units must stray by more than 0.6 from its straight line.
        EXPECT_GT(bow, 0.06F * glm::distance(start, path.back())) << "a token flew all but straight";
    }
}

TEST_F(LevelEffectsPlaythrough, AsTheLastFiveMovesComeTheCountBeatsAWarningSoundsAndTheMusicQuickens) {
    const Ref<MovesThresholdEffects> moves = SceneManager::FindFirst<MovesThresholdEffects>();
    const Ref<MusicSpeedController> music = SceneManager::FindFirst<MusicSpeedController>();
    ASSERT_TRUE(moves && music);
    const Ref<Animator> count = moves->GetComponent<Animator>();
    const Ref<AudioSource> heard = music->GetComponent<AudioSource>();
    Ref<AudioSource> warning;
    for (const Ref<AudioSource>& source : moves->GetComponentsInChildren<AudioSource>()) {
        // Keeps the source already found when the name does not match; with no match at all it
        // stays null and the assertion below ends the test.
        warning = source->GetGameObject()->Name() == "Warning" ? source : warning;
    }
    ASSERT_TRUE(warning);
    ASSERT_TRUE(heard->IsPlaying()) << "the controller sits on the source that is heard";

    // Stops at six, one move short of the threshold, so that the calm state can be checked before
    // the very next chain brings the count to five.
    while (MovesLeft() > 6) {
        const std::vector<Vector2Int> pair = SameColourRun(2);
        ASSERT_EQ(pair.size(), 2U);
        Run(fmt::format("chain {},{} {},{}", pair[0].x, pair[0].y, pair[1].x, pair[1].y));
        Run("wait board");
    }
    Run("wait 0.5");
    EXPECT_TRUE(count->CurrentState().IsName("Calm"));
    EXPECT_FALSE(warning->IsPlaying());
    EXPECT_FLOAT_EQ(heard->Pitch(), 1);

    const std::vector<Vector2Int> pair = SameColourRun(2);
    ASSERT_EQ(pair.size(), 2U);
    Run(fmt::format("chain {},{} {},{}", pair[0].x, pair[0].y, pair[1].x, pair[1].y));
    // A short wait rather than one for the board, so that the effects are caught as they begin,
    // with the warning still sounding.
    Run("wait 0.1");
    ASSERT_EQ(MovesLeft(), 5);
    EXPECT_EQ(count->GetInteger("MovesLeft"), 5);
    EXPECT_TRUE(count->CurrentState().IsName("Low"));
    EXPECT_TRUE(warning->IsPlaying()) << "the few-moves warning";
    EXPECT_TRUE(music->IsSpeedingUp());
    // Time for the music to finish quickening: the pitch is expected at its final value, not on
    // the way there.
    Run("wait 2.5");
    EXPECT_FLOAT_EQ(heard->Pitch(), 1.12F);
    EXPECT_TRUE(heard->IsPlaying());
}

}
}
