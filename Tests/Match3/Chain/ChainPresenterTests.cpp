/*
 * Checks the views of a chain, namely the line under the finger, the sparkle and laser along the
 * links, and the rays of a reaction. Inactive cells supply positions, and the results are read
 * from line renderers, materials and child transforms. The fixture spawns the main camera first,
 * because ScreenPoint turns world points into the screen points that FollowPointer takes.
 */
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Cell/CellPresenter.h"
#include "Match3/Chain/ChainLineController.h"
#include "Match3/Chain/ChainLinePresenter.h"
#include "Match3/Chain/ChainReactionPresenter.h"
#include "Match3/Grid/GridSystem.h"
#include "Tests/Support/ContextTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

class ChainPresenterTest : public ContextTest {
protected:
    ChainPresenterTest() {
        Spawn(R"({"components": [{"type": "Camera", "_isMain": true, "_orthographicSize": 8}]})");
        // An object without components is enough to stand for a sparkle or a ray, since the tests
        // look at child counts and positions.
        WriteContent("Test/Marker.template.json", R"({"components": []})");
        WriteContent("Test/Line.template.json", R"({"components": [{"type": "LineRenderer"}]})");
    }

    /// An empty cell that nothing has woken, which is all that the views look at.
    Ref<CellComponent> MakeCell(Vector2 position) {
        return Spawn(fmt::format(R"({{"active": false, "position": [{}, {}], "components": [
            {{"type": "ChipContainerComponent"}}, {{"type": "CellPresenter"}},
            {{"type": "CellComponent", "_container": ".", "_presenter": "."}}]}})",
                                 position.x, position.y))
            ->GetComponent<CellComponent>();
    }

    static Vector2 ScreenPoint(Vector2 world) { return Camera::Main()->WorldToScreenPoint(Vector3(world, 0)); }

    /// As "(1, 1) (2.2, 2.6)".
    static std::string Points(const LineRenderer& line) {
        std::vector<std::string> points;
        for (int index = 0; index < line.PositionCount(); ++index) {
            const Vector3 point = line.GetPosition(index);
            // Rounds to two decimals and prints with `:g`, so float noise does not reach the
            // compared text and whole numbers appear without a fraction.
            points.push_back(
                fmt::format("({:g}, {:g})", std::round(point.x * 100) / 100, std::round(point.y * 100) / 100));
        }
        return fmt::format("{}", fmt::join(points, " "));
    }
};

TEST_F(ChainPresenterTest, TheLivePointFollowsTheFingerNoFurtherThanTheLongestLinkFromTheLastChip) {
    const auto controller = Spawn(R"({"position": [0.5, 0], "components": [
        {"type": "ChainLineController", "_linePrefab": "Test/Line", "_maxChainLength": 2}]})")
                                ->GetComponent<ChainLineController>();
    const Ref<LineRenderer> line = SceneManager::FindFirst<LineRenderer>();
    ASSERT_TRUE(line);
    // The controller stands at x = 0.5 but its line is at the origin, so the controller's offset
    // does not shift the points.
    EXPECT_EQ(line->GetTransform()->Position(), Vector3(0));

    // With no chip in the chain there is nothing to measure from, so the point goes all the way to
    // the finger.
    controller->FollowPointer(ScreenPoint({5, -1}));
    EXPECT_EQ(Points(*line), "(5, -1)");

    controller->AddChainPoint(MakeCell({1, 1}), Color(1, 0, 0, 1));
    // The live point is about 4.47 from the new chip, beyond the limit of 2, but it is not pulled
    // in until the pointer is followed again.
    EXPECT_EQ(Points(*line), "(1, 1) (5, -1)");
    EXPECT_EQ(line->SharedMaterial()->GetColor(), Color(1, 0, 0, 1));

    controller->FollowPointer(ScreenPoint({4, 5}));
    // From (1, 1) to (4, 5) is (3, 4), which is 5 long. Cut to 2 it becomes (1.2, 1.6), which
    // gives (2.2, 2.6).
    EXPECT_EQ(Points(*line), "(1, 1) (2.2, 2.6)");
    controller->FollowPointer(ScreenPoint({1.5F, 1}));
    EXPECT_EQ(Points(*line), "(1, 1) (1.5, 1)");

    // However often it is cut back, the live point stays and still follows.
    for (int cut = 0; cut < 3; ++cut) {
        // There is one chip point to remove, so the second and third calls must leave the live
        // point alone. Without a chip the length limit is gone too, as (-6, 3) shows.
        controller->RemovePreLastChainPoint();
    }
    controller->FollowPointer(ScreenPoint({-6, 3}));
    EXPECT_EQ(Points(*line), "(-6, 3)");
    controller->ClearChainLineRender();
    // Clearing leaves one live point, set back to the origin.
    EXPECT_EQ(Points(*line), "(0, 0)");
}

TEST_F(ChainPresenterTest, TheSparkleMarksOnlyTheFirstPointOfAChain) {
    const auto grid = Bind(Spawn(R"({"components": [{"type": "GridSystem"}]})")->GetComponent<GridSystem>());
    struct Case {
        std::string sparkle;
        int sparkles;
    };
    for (const Case& test : std::vector<Case>{{R"("Test/Marker")", 1}, {"null", 0}}) {
        const auto presenter = Instantiate<ChainLinePresenter>(R"({"components": [{"type": "LineRenderer"},
            {"type": "ChainLinePresenter", "_sparklePrefab": )" +
                                                               test.sparkle + "}]}");
        for (const Vector2& point : {Vector2{1, 2}, Vector2{2, 2}, Vector2{3, 3}}) {
            presenter->AddPoint(MakeCell(point)->GetTransform());
        }
        EXPECT_EQ(presenter->PointsCount(), 3);
        // The sparkle is a child of the grid, not of the line, so the grid's children are counted.
        // Three points still give one sparkle.
        ASSERT_EQ(grid->GetTransform()->ChildCount(), test.sparkles) << test.sparkle;
        if (test.sparkles > 0) {
            EXPECT_EQ(grid->GetTransform()->GetChild(0)->Position(), Vector3(1, 2, 0));
        }

        presenter->RemovePoints(2);
        EXPECT_EQ(presenter->PointsCount(), 1);
        // Asks for more points than the one that is left; the count stops at 0, and removing from
        // the empty line afterwards is allowed too.
        presenter->RemovePoints(5);
        EXPECT_EQ(presenter->PointsCount(), 0);
        presenter->RemoveAllPoints();
        RunFrames();
        // The grid must be empty again before the next case, which expects no sparkle at all.
        EXPECT_EQ(grid->GetTransform()->ChildCount(), 0);
    }
}

TEST_F(ChainPresenterTest, TheLaserRepeatsItsTexturesByTheLengthOfTheFirstLinkOnly) {
    Bind(Spawn(R"({"components": [{"type": "GridSystem"}]})")->GetComponent<GridSystem>());
    const auto laser = Instantiate<ChainLaserPresenter>(R"({"components": [{"type": "LineRenderer"},
        {"type": "ChainLaserPresenter", "_mainTextureLength": 2, "_noiseTextureLength": 0.5, "_length": [1, 3, 1, 4]}]})");
    laser->AddPoint(MakeCell({0, 0})->GetTransform());
    laser->AddPoint(MakeCell({3, 4})->GetTransform());
    laser->AddPoint(MakeCell({9, 4})->GetTransform());
    RunFrames();
    const Material& material = *laser->GetComponent<LineRenderer>()->SharedMaterial();
    // The first link is 5 long, so the main texture repeats 5 × 2 = 10 times and the noise 5 × 0.5
    // = 2.5 times. Counting the second link of 6 as well would give 22 and 5.5. The 3 and 4 come
    // straight from `_length`.
    EXPECT_EQ(material.TextureScale("_MainTex"), Vector2(10, 3));
    EXPECT_EQ(material.TextureScale("_Noise"), Vector2(2.5F, 4));
}

TEST_F(ChainPresenterTest, AReactionThrowsARayForEachCellAndTellsWhenItHasPlayed) {
    const auto reaction = Instantiate<ChainReactionPresenter>(R"({"components": [
        {"type": "ChainReactionPresenter", "_lightningPrefab": "Test/Marker", "_animationDelay": 0.5}]})");
    int finishes = 0;
    reaction->AnimationFinished += [&] { ++finishes; };
    reaction->Launch(MakeCell({2, 3}), {MakeCell({0, 0}), MakeCell({1, 0}), MakeCell({2, 0})});
    const Ref<Transform> rays = reaction->GetTransform();
    ASSERT_EQ(rays->ChildCount(), 3);
    // The rays start at the source cell (2, 3), not at their targets.
    EXPECT_EQ(rays->GetChild(2)->Position(), Vector3(2, 3, 0));

    RunSeconds(0.4);
    // 0.4 s is short of the 0.5 s delay and the next 0.2 s passes it; the count of 1 also shows
    // that the event is raised once, not once per ray.
    EXPECT_EQ(finishes, 0);
    RunSeconds(0.2);
    EXPECT_EQ(finishes, 1);

    reaction->Dispose();
    // The rays are counted after a frame has run, so that their removal can take effect.
    RunFrames();
    EXPECT_EQ(rays->ChildCount(), 0);
}

}
}
