/*
 * Checks the tiled border drawn around grid cells: which tile each point gets, how tiles fade, how
 * a tint inverts the pattern around highlighted cells, and how a frame appears with the board. The
 * fixture builds a brush with one tile for each combination of corners, a 3 by 3 grid and a bezel
 * system with its tilemap. Tests paint or erase cells through the bezel system and read the
 * tilemap back, either as text from Masks or as the alpha of single tiles.
 */
#include "Core/Cameras/AdaptiveCameraController.h"
#include "Match3/Bezel/BezelSystem.h"
#include "Match3/Bezel/BezelTintController.h"
#include "Match3/Bezel/GridBezelAnimator.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Grid/GridAnimator.h"
#include "Match3/Grid/GridSystem.h"
#include "Tests/Support/ContextTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

class BezelTest : public ContextTest {
protected:
    BezelTest() {
        std::string tiles;
        // A mask has four bits, one for each cell that meets at a point. Mask 0 gets no tile, as a
        // point without painted cells stays empty.
        for (int mask = 1; mask < 16; ++mask) {
            tiles += fmt::format(R"({}{{"type": "BezelTile", "_cornerType": {}}})", mask > 1 ? "," : "", mask);
        }
        brush = MakeAsset<BezelBrush>("Test/Brush",
                                      R"({"type": "BezelBrush", "id": "test.brush", "_tiles": [)" + tiles + "]}");
        grid = Bind(Spawn(R"({"components": [{"type": "GridSystem", "_width": 3, "_height": 3,
            "_cellWidth": 1.72, "_cellHeight": 1.72}]})")
                        ->GetComponent<GridSystem>());
        // The map is shifted by half a cell, 0.86 of 1.72, because its tiles belong to the points
        // between cells. The brush is made first, since the system pairs it with the tilemap on
        // its own object.
        bezel = Bind(Instantiate<BezelSystem>(R"({"position": [-0.86, -0.86], "components": [
            {"type": "Tilemap", "_cellSize": [1.72, 1.72]}, {"type": "TilemapRenderer"},
            {"type": "TilemapFader", "_debrisFadingTime": 0.5},
            {"type": "BezelSystem", "_tilemaps": [["Test/Brush", "."]]}]})"));
        tilemap = bezel->GetTilemapByBrush(brush);
    }

    // Gives 0 for a point without a tile, the one mask the brush does not contain.
    int MaskAt(int x, int y) const {
        const auto tile = Cast<BezelTile>(tilemap->GetTile({x, y}));
        return tile ? tile->CornerType() : 0;
    }

    /// The corners of the 2 x 2 cells at the origin, top row first.
    std::string Masks() const {
        std::string text;
        // Two by two cells have three by three points, and each is written as one hex digit, so
        // the text looks like the map with y pointing up.
        for (int y = 2; y >= 0; --y) {
            text += fmt::format("{:x}{:x}{:x}{}", MaskAt(0, y), MaskAt(1, y), MaskAt(2, y), y > 0 ? "/" : "");
        }
        return text;
    }

    std::shared_ptr<BezelBrush> brush;
    Ref<GridSystem> grid;
    Ref<BezelSystem> bezel;
    Ref<Tilemap> tilemap;
};

TEST_F(BezelTest, EachPointShowsTheCornersOfTheCellsAroundIt) {
    bezel->Paint(brush, {0, 0});
    // One cell marks its four corners. The bit says where the cell lies from the point: 1 below
    // right, 2 below left, 4 above left, 8 above right.
    EXPECT_EQ(Masks(), "000/120/840");
    bezel->Paint(brush, {1, 1});
    // The cells share the middle point, which joins both bits: 2 + 8 = a.
    EXPECT_EQ(Masks(), "012/1a4/840");
    bezel->Paint(brush, {1, 0});
    // Painting a cell twice changes nothing, since its bits are already set.
    bezel->Paint(brush, {1, 0});
    EXPECT_EQ(Masks(), "012/1b6/8c4");
    bezel->Erase(brush, {0, 0});
    // Only the erased cell's bits go: the middle drops from b to 9 and the point below it from c
    // to 8.
    EXPECT_EQ(Masks(), "012/096/084");
}

TEST_F(BezelTest, ATileFadesInWhenItGainsCornersAndShowsAtOnceWhenItLosesSome) {
    bezel->Paint(brush, {0, 0});
    bezel->Paint(brush, {1, 0});
    RunSeconds(0.25);
    // Half of the 0.5 seconds of fading has passed, hence an alpha near 0.5.
    EXPECT_NEAR(tilemap->GetColor({1, 0}).a, 0.5, 0.05);
    bezel->Erase(brush, {0, 0});
    RunFrames();
    EXPECT_EQ(tilemap->GetColor({1, 0}).a, 1);
    RunSeconds(0.3);
    // This point kept its corner through the erasing, so its fade simply ran to the end after 0.55
    // seconds in all.
    EXPECT_EQ(tilemap->GetColor({2, 0}).a, 1);
}

TEST_F(BezelTest, TheTintExistsOnlyWhileSomethingIsHighlighted) {
    Spawn(R"({"components": [{"type": "Camera", "_isMain": true, "_orthographicSize": 8}]})");
    const auto camera =
        Bind(Spawn(R"({"active": false, "components": [{"type": "Camera"}, {"type": "AdaptiveCameraController"}]})")
                 ->GetComponent<AdaptiveCameraController>());
    const auto tint = Instantiate<BezelTintController>(
        R"({"components": [{"type": "BezelTintController", "_brush": "Test/Brush"}]})");
    // A change of the camera's size makes the tint redraw; with nothing highlighted that must not
    // create tiles.
    camera->OrthographicSizeChanged.Raise();
    EXPECT_EQ(tilemap->TileCount(), 0);

    const auto first = tint->HighlightCells({{0, 0}, {1, 1}});
    const auto second = tint->HighlightCells({{0, 0}});
    // The tint covers everything except the highlighted cells, so each digit is f minus the one
    // that painting those cells would give: "012/1a4/840" becomes "fed/e5b/7bf".
    EXPECT_EQ(Masks(), "fed/e5b/7bf");
    // Cell (0, 0) is held by both highlights, so disposing the first frees only (1, 1).
    first->Dispose();
    EXPECT_EQ(Masks(), "fff/edf/7bf");
    camera->OrthographicSizeChanged.Raise();
    EXPECT_EQ(Masks(), "fff/edf/7bf");
    second->Dispose();
    EXPECT_EQ(tilemap->TileCount(), 0);
}

TEST_F(BezelTest, TheFrameAtTheCellsCornersFadesInWithTheBoardInTheFadesTimeOrAtOnceForNoTime) {
    Bind(Spawn(R"({"active": false, "components": [{"type": "GridAnimator"}]})")->GetComponent<GridAnimator>());
    grid->InsertCell({0, 0}, Spawn(R"({"components": [{"type": "CellComponent"}]})")->GetComponent<CellComponent>());
    // Its own frame: the tiles around the board's one cell, and one that is at no corner of a cell.
    const auto frame = Instantiate<GridBezelAnimator>(R"({"position": [-0.86, -0.86], "components": [
        {"type": "Tilemap", "_cellSize": [1.72, 1.72]}, {"type": "TilemapRenderer"},
        {"type": "BezelSystem", "_tilemaps": [["Test/Brush", "."]]}, {"type": "GridBezelAnimator"}]})");
    const auto map = frame->GetComponent<Tilemap>();
    frame->GetComponent<BezelSystem>()->Paint(brush, {1, 1});
    frame->GetComponent<BezelSystem>()->Paint(brush, {0, 0});
    // The four corners of the board's cell come before the slash. Point (2, 2) follows it: it
    // belongs only to the painted cell (1, 1), which the grid does not have.
    const auto alphas = [&] {
        return fmt::format("{:.3f} {:.3f} {:.3f} {:.3f} / {:.3f}", map->GetColor({0, 0}).a, map->GetColor({1, 0}).a,
                           map->GetColor({0, 1}).a, map->GetColor({1, 1}).a, map->GetColor({2, 2}).a);
    };
    EXPECT_EQ(map->GetColor().a, 0) << "unseen until the board is set up";

    frame->SetupGridAnimatee();
    EXPECT_EQ(map->GetColor().a, 1);
    // Setup shows the map as a whole but makes the tiles at the board's corners transparent, ready
    // to fade in; the tile elsewhere keeps its full alpha.
    EXPECT_EQ(alphas(), "0.000 0.000 0.000 0.000 / 1.000");

    int starts = 0;
    int ends = 0;
    frame->PlayGridAnimation(
        SimpleAnimationType::Show, [&] { ++starts; }, [&] { ++ends; });
    EXPECT_EQ(starts + ends, 2) << "the board does not wait for the fades";
    // Half the alpha after 0.15 seconds means a fade of about 0.3, so the 0.25 seconds added below
    // pass its end.
    RunSeconds(0.15);
    EXPECT_NEAR(map->GetColor({1, 1}).a, 0.5, 0.07);
    RunSeconds(0.25);
    EXPECT_EQ(alphas(), "0.996 0.996 0.996 0.996 / 1.000") << "a fade stops at its last step, short of 1";

    frame->PlayGridAnimation(SimpleAnimationType::Hide, {}, {});
    RunSeconds(0.1);
    frame->StopAllAnimations();
    const std::string stopped = alphas();
    RunSeconds(0.5);
    EXPECT_EQ(alphas(), stopped) << "stopped fades stay where they are";

    // The second time is above zero, yet so small that dividing 1 by it overflows a float to
    // infinity. It has to behave like no time at all.
    for (const float time : {0.0F, std::numeric_limits<float>::denorm_min() * 4}) {
        SCOPED_TRACE(time);
        // Setup puts the alpha back to 0, so the 1 read right after the call, with no frame
        // between, comes from that call alone.
        frame->SetupGridAnimatee();
        frame->PlayAnimation(grid->GridToWorldF({0.5F, 0.5F}), SimpleAnimationType::Show, time);
        EXPECT_EQ(map->GetColor({1, 1}).a, 1) << "at once";
    }
}

}
}
