#include "Core/Cameras/AdaptiveCameraController.h"
#include "Match3/Bezel/BezelSystem.h"
#include "Match3/Bezel/BezelTintController.h"
#include "Match3/Grid/GridSystem.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

class BezelTest : public ContextTest {
protected:
    BezelTest() {
        std::string tiles;
        for (int mask = 1; mask < 16; ++mask) {
            tiles += fmt::format(R"({}{{"type": "BezelTile", "_cornerType": {}}})", mask > 1 ? "," : "", mask);
        }
        brush = MakeAsset<BezelBrush>("Test/Brush",
                                      R"({"type": "BezelBrush", "id": "test.brush", "_tiles": [)" + tiles + "]}");
        Bind(Spawn(R"({"components": [{"type": "GridSystem", "_cellWidth": 1.72, "_cellHeight": 1.72}]})")
                 ->GetComponent<GridSystem>());
        bezel = Bind(Instantiate<BezelSystem>(R"({"position": [-0.86, -0.86], "components": [
            {"type": "Tilemap", "_cellSize": [1.72, 1.72]}, {"type": "TilemapRenderer"},
            {"type": "TilemapFader", "_debrisFadingTime": 0.5},
            {"type": "BezelSystem", "_tilemaps": [["Test/Brush", "."]]}]})"));
        tilemap = bezel->GetTilemapByBrush(brush);
    }

    int MaskAt(int x, int y) const {
        const auto tile = Cast<BezelTile>(tilemap->GetTile({x, y}));
        return tile ? tile->CornerType() : 0;
    }

    /// The corners of the 2 x 2 cells at the origin, top row first.
    std::string Masks() const {
        std::string text;
        for (int y = 2; y >= 0; --y) {
            text += fmt::format("{:x}{:x}{:x}{}", MaskAt(0, y), MaskAt(1, y), MaskAt(2, y), y > 0 ? "/" : "");
        }
        return text;
    }

    std::shared_ptr<BezelBrush> brush;
    Ref<BezelSystem> bezel;
    Ref<Tilemap> tilemap;
};

TEST_F(BezelTest, EachPointShowsTheCornersOfTheCellsAroundIt) {
    bezel->Paint(brush, {0, 0});
    EXPECT_EQ(Masks(), "000/120/840");
    bezel->Paint(brush, {1, 1});
    EXPECT_EQ(Masks(), "012/1a4/840");
    bezel->Paint(brush, {1, 0});
    bezel->Paint(brush, {1, 0});
    EXPECT_EQ(Masks(), "012/1b6/8c4");
    bezel->Erase(brush, {0, 0});
    EXPECT_EQ(Masks(), "012/096/084");
}

TEST_F(BezelTest, ATileFadesInWhenItGainsCornersAndShowsAtOnceWhenItLosesSome) {
    bezel->Paint(brush, {0, 0});
    bezel->Paint(brush, {1, 0});
    RunSeconds(0.25);
    EXPECT_NEAR(tilemap->GetColor({1, 0}).a, 0.5, 0.05);
    bezel->Erase(brush, {0, 0});
    RunFrames();
    EXPECT_EQ(tilemap->GetColor({1, 0}).a, 1);
    RunSeconds(0.3);
    EXPECT_EQ(tilemap->GetColor({2, 0}).a, 1);
}

TEST_F(BezelTest, TheTintExistsOnlyWhileSomethingIsHighlighted) {
    Spawn(R"({"components": [{"type": "Camera", "_isMain": true, "_orthographicSize": 8}]})");
    const auto camera =
        Bind(Spawn(R"({"active": false, "components": [{"type": "Camera"}, {"type": "AdaptiveCameraController"}]})")
                 ->GetComponent<AdaptiveCameraController>());
    const auto tint = Instantiate<BezelTintController>(
        R"({"components": [{"type": "BezelTintController", "_brush": "Test/Brush"}]})");
    camera->OrthographicSizeChanged.Raise();
    EXPECT_EQ(tilemap->TileCount(), 0);

    const auto first = tint->HighlightCells({{0, 0}, {1, 1}});
    const auto second = tint->HighlightCells({{0, 0}});
    EXPECT_EQ(Masks(), "fed/e5b/7bf");
    first->Dispose();
    EXPECT_EQ(Masks(), "fff/edf/7bf");
    camera->OrthographicSizeChanged.Raise();
    EXPECT_EQ(Masks(), "fff/edf/7bf");
    second->Dispose();
    EXPECT_EQ(tilemap->TileCount(), 0);
}

}
}
