/*
 * Draws small scenes and compares single points of the finished picture with expected colours.
 * Each test spawns objects from JSON, takes a picture and reads it at world positions, which the
 * fixture turns into pixels. The fixture's camera and its black background are there before a test
 * adds anything, so black at a point means that nothing was drawn there. Squares are mostly placed
 * to overlap partly, so that one point shows which of them won and another shows that the loser
 * was drawn at all. Some tests change the scene and take a second picture, or count draw calls.
 */
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Tilemap.h"
#include "Tests/Support/DrawingTest.h"

namespace Kestrane::Tests {
namespace {

// Colours are packed as red, green, blue, alpha from the highest byte down. These are opaque, as
// the screen is even where a half-clear sprite was drawn.
constexpr std::uint32_t SeenBlack = 0x000000FF;
constexpr std::uint32_t SeenRed = 0xFF0000FF;
constexpr std::uint32_t SeenGreen = 0x00FF00FF;
constexpr std::uint32_t SeenBlue = 0x0000FFFF;

/// The camera shows ten units each way, at twenty pixels a unit, on black.
class PixelTest : public DrawingTest {
protected:
    PixelTest() : DrawingTest({200, 200}) {
        Spawn(R"({"components": [{"type": "Camera", "_background": "#000000"}]})");
    }

    /// A square two units across. `fields` are its renderer's.
    static std::string Square(std::string_view position, std::string_view color, std::string_view fields = "",
                              std::string_view type = "SpriteRenderer") {
        // The doubled braces are literal ones to the formatter. The comma comes with the extra
        // fields, since a trailing one would break the JSON. The position goes in as text, so it
        // may have two numbers or three, the third being the depth.
        return fmt::format(
            R"({{"position": [{}], "components": [{{"type": "{}", "_sprite": "Art/Interface/White", "_size": [2, 2], "_color": "{}" {} {}}}]}})",
            position, type, color, fields.empty() ? "" : ",", fields);
    }

    // World y goes up while picture rows go down, hence the minus. The world's origin is pixel
    // (100, 100), and (-3, 3) becomes pixel (40, 40).
    static Color At(const Pixels& picture, float x, float y) {
        return picture.At(Math::RoundToInt(100 + x * 20), Math::RoundToInt(100 - y * 20));
    }
};

// Each corner of the picture has a red and a blue square that overlap, and sets one rule against
// the next weaker one. Red must win in all four.
TEST_F(PixelTest, OrderIsByLayerThenOrderThenDepthThenHierarchy) {
    // The layer outweighs the order: blue's 9 does not lift it over red.
    Spawn(Square("-3, 3", "#FF0000", R"("_sortingLayer": "Effects")"));
    Spawn(Square("-2.5, 2.5", "#0000FF", R"("_sortingOrder": 9)"));
    // The order outweighs the depth: red wins with 1 over 0 although it lies five units farther
    // back.
    Spawn(Square("3, 3, 5", "#FF0000", R"("_sortingOrder": 1)"));
    Spawn(Square("3.5, 2.5", "#0000FF"));
    // With layer and order equal, the nearer one wins, although blue is spawned later.
    Spawn(Square("-3, -3", "#FF0000"));
    Spawn(Square("-2.5, -3.5, 1", "#0000FF"));
    // With all else equal, the one spawned later is on top, so red must come second here.
    Spawn(Square("3.5, -3.5", "#0000FF"));
    Spawn(Square("3, -3", "#FF0000"));

    const Pixels picture = Picture();
    for (const Vector2& corner : {Vector2(-3, 3), Vector2(3, 3), Vector2(-3, -3), Vector2(3, -3)}) {
        SCOPED_TRACE(fmt::format("at {}, {}", corner.x, corner.y));
        EXPECT_THAT(At(picture, corner.x, corner.y), LooksLike(SeenRed));
        // This far off the corner, just the blue square reaches: the one at (-2.5, 2.5) covers
        // (-1.75, 1.75), while red ends at x = -2 and y = 2.
        EXPECT_THAT(At(picture, corner.x + 1.25F, corner.y - 1.25F), LooksLike(SeenBlue));
    }
    // All eight squares share one sprite, so sorting them must not split the batch.
    EXPECT_EQ(Services::Get<Graphics>().DrawCalls(), 1);
}

TEST_F(PixelTest, AGroupIsDrawnAsOneAtItsOwnPlace) {
    Spawn(Square("1, 0", "#00FF00", R"("_sortingOrder": 1)"));
    // The outer group has order 0 and holds red with order 5 and an inner group with order 2,
    // whose blue child has order 9. Orders inside a group count just among its own members.
    const Ref<GameObject> group = Spawn(fmt::format(
        R"({{"components": [{{"type": "SortingGroup"}}], "children": [{}, {{"components": [{{"type": "SortingGroup", "_sortingOrder": 2}}], "children": [{}]}}]}})",
        Square("0, 0", "#FF0000", R"("_sortingOrder": 5)"), Square("-1, 0", "#0000FF", R"("_sortingOrder": 9)")));

    const Pixels picture = Picture();
    EXPECT_THAT(At(picture, -1.5F, 0), LooksLike(SeenBlue));
    // Red's 5 is compared with the inner group's 2, not with blue's 9.
    EXPECT_THAT(At(picture, -0.5F, 0), LooksLike(SeenRed));
    // Green's 1 is compared with the outer group's 0, so red's 5 does not help it here.
    EXPECT_THAT(At(picture, 0.5F, 0), LooksLike(SeenGreen));

    // Without its group, red competes with its own order, 5 against green's 1.
    group->GetComponent<SortingGroup>()->SetEnabled(false);
    EXPECT_THAT(At(Picture(), 0.5F, 0), LooksLike(SeenRed));
}

TEST_F(PixelTest, AMaskShowsSpritesInsideOrOutsideItAndIsNotSeen) {
    // The mask covers -1 to 1 both ways. Each sprite overlaps one quarter of it, so each has a
    // point inside the mask and one outside.
    const Ref<GameObject> mask = Spawn(Square("0, 0", "#FFFFFF", "", "SpriteMask"));
    Spawn(Square("-1, 1", "#FF0000", R"("_maskInteraction": "VisibleInside")"));
    Spawn(Square("1, -1", "#0000FF", R"("_maskInteraction": "VisibleOutside")"));

    const Pixels picture = Picture();
    EXPECT_THAT(At(picture, -0.5F, 0.5F), LooksLike(SeenRed));
    EXPECT_THAT(At(picture, -1.5F, 1.5F), LooksLike(SeenBlack));
    // Black rather than white also shows that the mask itself is not drawn.
    EXPECT_THAT(At(picture, 0.5F, -0.5F), LooksLike(SeenBlack));
    EXPECT_THAT(At(picture, 1.5F, -1.5F), LooksLike(SeenBlue));

    // The mask now covers the red square's place, so the blue point that it hid is outside it.
    mask->GetTransform()->SetLocalPosition({-1, 1, 0});
    EXPECT_THAT(At(Picture(), 0.5F, -0.5F), LooksLike(SeenBlue));
}

TEST_F(PixelTest, ZoneClippingFadesOnlyThoseThatAskForIt) {
    // The rectangle's right edge is x = 0, through the middle of each square. The points read lie
    // half a unit to either side, farther than the offset of 0.2.
    ShaderGlobals::SetVector("_worldClipRect", {-5, -5, 0, 5});
    ShaderGlobals::SetFloat("_worldClipRectOffset", 0.2F);
    for (const auto& [position, factor] :
         {std::pair("0, 3", 1.0F), std::pair("0, 0", 0.5F), std::pair("0, -3", 0.0F)}) {
        MaterialPropertyBlock properties;
        properties.SetFloat("_ZoneClippingFactor", factor);
        Spawn(Square(position, "#FF0000"))->GetComponent<Renderer>()->SetPropertyBlock(properties);
    }

    const Pixels picture = Picture();
    EXPECT_THAT(At(picture, -0.5F, 3), LooksLike(SeenRed));
    EXPECT_THAT(At(picture, 0.5F, 3), LooksLike(SeenBlack));
    // A factor of 0.5 takes away half of the red outside the rectangle: 0x80 is left over black.
    EXPECT_THAT(At(picture, 0.5F, 0), LooksLike(0x800000FF));
    EXPECT_THAT(At(picture, 0.5F, -3), LooksLike(SeenRed));
}

TEST_F(PixelTest, PlainSpritesAmongFadedOnesShareTheirCallYetStayUnfaded) {
    ShaderGlobals::SetVector("_worldClipRect", {-5, -5, 0, 5});
    ShaderGlobals::SetFloat("_worldClipRectOffset", 0.2F);
    for (const auto& [position, factor] :
         {std::pair("-3, 3", std::optional(1.0F)), std::pair("2, 3", std::optional(1.0F)),
          std::pair("2, 0", std::optional<float>()), std::pair("2, -3", std::optional(0.5F))}) {
        // The sprite at (2, 0) gets no property block at all, which differs from a block with a
        // factor of zero.
        const Ref<Renderer> renderer = Spawn(Square(position, "#FF0000"))->GetComponent<Renderer>();
        if (factor) {
            MaterialPropertyBlock properties;
            properties.SetFloat("_ZoneClippingFactor", *factor);
            renderer->SetPropertyBlock(properties);
        }
    }

    const Pixels picture = Picture();
    EXPECT_THAT(At(picture, -3, 3), LooksLike(SeenRed));
    EXPECT_THAT(At(picture, 2, 3), LooksLike(SeenBlack));
    // This point is outside the rectangle too, so a factor taken over from a neighbour in the same
    // call would darken it.
    EXPECT_THAT(At(picture, 2, 0), LooksLike(SeenRed));
    EXPECT_THAT(At(picture, 2, -3), LooksLike(0x800000FF));
    EXPECT_EQ(Services::Get<Graphics>().DrawCalls(), 1);
}

TEST_F(PixelTest, TintsMultiplyAlphaBlendsAndAdditiveAdds) {
    // Sprite colour and material colour multiply channel by channel: FF × 80 gives 80, 80 × FF
    // gives 80, and 00 × FF gives 00.
    Spawn(Square("-3, 0", "#FF8000", R"("_material": {"id": "tinted", "_color": "#80FFFF"})"));
    Spawn(Square("0, 0", "#0000FF"));
    Spawn(Square("0, 0.5", "#FF000080"));
    Spawn(Square("3, 0", "#0000FF"));
    Spawn(Square("3, 0.5", "#FF0000", R"("_material": {"id": "glowing", "_isAdditive": true})"));

    const Pixels picture = Picture();
    EXPECT_THAT(At(picture, -3, 0), LooksLike(0x808000FF));
    // Red at alpha 0x80 covers about half: 0x80 of red comes in and 0x7F of the blue stays.
    EXPECT_THAT(At(picture, 0, 0), LooksLike(0x80007FFF));
    // Adding keeps the blue whole beneath the red, where blending would have replaced it.
    EXPECT_THAT(At(picture, 3, 0), LooksLike(0xFF00FFFF));
}

TEST_F(PixelTest, ASpriteStandsUprightAboutItsPivot) {
    Pixels source({2, 2});
    // Four bytes a pixel, top row first: red and green, then blue and a clear white. Four
    // different pixels reveal a flip or a turn.
    source.bytes = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 0};
    // Two pixels at 0.5 pixels a unit make the sprite four units wide. With its pivot at (0, 0),
    // it reaches from the origin to (4, 4).
    Spawn(R"({"components": [{"type": "SpriteRenderer"}]})")
        ->GetComponent<SpriteRenderer>()
        ->SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>(source), Rect{0, 0, 2, 2}, Vector2(0, 0), 0.5F));

    const Pixels picture = Picture();
    EXPECT_THAT(At(picture, 0.5F, 3.5F), LooksLike(SeenRed));
    EXPECT_THAT(At(picture, 3.5F, 3.5F), LooksLike(SeenGreen));
    EXPECT_THAT(At(picture, 0.5F, 0.5F), LooksLike(SeenBlue));
    // The white pixel has zero alpha, so the background shows.
    EXPECT_THAT(At(picture, 3.5F, 0.5F), LooksLike(SeenBlack));
}

TEST_F(PixelTest, ATileMapDrawsEachTileInItsPlaceAndColour) {
    WriteContent("Plain.asset.json", R"({"type": "Tile", "id": "tile.plain", "_sprite": "Art/Interface/White"})");
    const auto tile = Assets::Load<Tile>("Plain");
    const Ref<Tilemap> map =
        Spawn(
            R"({"position": [1, 0], "components": [{"type": "Tilemap", "_cellSize": [2, 2], "_color": "#FF00FF"}, {"type": "TilemapRenderer"}]})")
            ->GetComponent<Tilemap>();
    // Cells are two units wide and the map starts at x = 1, so cell (0, 0) has its centre at (2,
    // 1) and cell (-2, 1) at (-2, 3).
    for (const Vector2Int& place : {Vector2Int(0, 0), Vector2Int(-2, 1), Vector2Int(0, -1)}) {
        map->SetTile(place, tile);
    }
    // A tile's own colour multiplies the map's: yellow times magenta leaves red.
    map->SetColor({-2, 1}, {1, 1, 0, 1});
    // Setting a null tile empties the cell again.
    map->SetTile({0, -1}, nullptr);

    const Pixels picture = Picture();
    EXPECT_THAT(At(picture, 2, 1), LooksLike(0xFF00FFFF));
    EXPECT_THAT(At(picture, -2, 3), LooksLike(SeenRed));
    EXPECT_THAT(At(picture, 2, -1), LooksLike(SeenBlack));
}

TEST_F(PixelTest, ACameraDrawsItsOwnLayersIntoItsViewportOrAPicture) {
    Spawn(Square("0, 0", "#0000FF"));
    Spawn(Square("0, 1", "#FF000080"))->SetLayer(Layer::Room);
    // This camera shows four units in height and fills the upper right quarter of the screen, at
    // 25 pixels a unit.
    const Ref<Camera> camera =
        Spawn(
            R"({"components": [{"type": "Camera", "_orthographicSize": 2, "_depth": 1, "_layers": ["Room"], "_viewport": [0.5, 0.5, 0.5, 0.5]}]})")
            ->GetComponent<Camera>();

    const Pixels screen = Picture();
    // The red square on the Room layer covers this point as well, so plain blue shows that the
    // first camera leaves that layer out.
    EXPECT_THAT(At(screen, -0.5F, 0.5F), LooksLike(SeenBlue));
    // This is pixel (150, 20), 30 above the middle of the viewport, so the second camera sees (0,
    // 1.2) there, inside the red square.
    EXPECT_THAT(At(screen, 2.5F, 4), LooksLike(0x800000FF));

    const Pixels picture = camera->RenderToPixels({80, 40}).value();
    // At ten pixels a unit, this is the world's (0, 1). The picture starts out clear, so the red
    // keeps its own alpha instead of being blended with black.
    EXPECT_THAT(picture.At(40, 10), LooksLike(0xFF000080));
    EXPECT_THAT(picture.At(25, 10), LooksLike(0));
    // This is (0, -0.5), where the blue square stands, but its layer is not among this camera's.
    EXPECT_THAT(picture.At(40, 25), LooksLike(0));
}

TEST_F(PixelTest, LinesTrailsAndParticlesShow) {
    Spawn(
        R"({"components": [{"type": "LineRenderer", "_positions": [[-4, 4], [0, 4], [0, 2]], "_width": 0.5, "_color": "#FF0000", "_sprite": "Art/Interface/White"}]})");
    const Ref<GameObject> comet = Spawn(
        R"({"position": [-4, 0], "components": [{"type": "TrailRenderer", "_time": 5, "_width": 1, "_color": "#00FF00", "_sprite": "Art/Interface/White"}]})");
    Spawn(
        R"({"position": [0, -3], "components": [{"type": "ParticleSystem", "_sprite": "Art/Interface/White", "_color": "#0000FF", "_burst": 1, "_size": [1, 1]}]})");
    // The trail needs movement over several frames, so the comet goes one unit a frame from -4 to
    // 4.
    for (int step = -4; step <= 4; ++step) {
        comet->GetTransform()->SetLocalPosition({step, 0, 0});
        RunFrames();
    }

    const Pixels picture = Picture();
    EXPECT_THAT(At(picture, -2, 4), LooksLike(SeenRed));
    EXPECT_THAT(At(picture, 0, 3), LooksLike(SeenRed));
    // This point is halfway between the line's first and last positions, so a line that skipped
    // its corner would cross it.
    EXPECT_THAT(At(picture, -2, 3), LooksLike(SeenBlack));
    // The trail and the particle need just over half of their colour, which leaves room for
    // fading.
    EXPECT_GT(At(picture, 2, 0).g, 0.5F);
    EXPECT_GT(At(picture, 0, -3).b, 0.5F);
}

TEST_F(PixelTest, ABrokenPictureIsReportedOnceByName) {
    WriteContent("Broken.png", "not a picture");
    Spawn(R"({"components": [{"type": "SpriteRenderer"}]})")
        ->GetComponent<SpriteRenderer>()
        ->SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>("Broken.png", Vector2Int(100, 100)),
                                             Rect{0, 0, 100, 100}));

    EXPECT_THAT(At(Picture(), 0, 0), LooksLike(SeenBlack));
    // Exactly one error is expected, and it must name the file.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken.png")));
}

TEST_F(PixelTest, AnAtlasPageDrawnSmallShowsTheMeanOfItsPixels) {
    struct Case {
        std::array<std::uint8_t, 4> odd;
        std::uint32_t seen;
    };
    // Red checked with blue, then with a clear white that must not lighten the red.
    const std::array cases{Case{{0, 0, 255, 255}, 0x800080FF}, Case{{255, 255, 255, 0}, 0x800000FF}};
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const auto& [odd, seen] = cases[index];
        const std::string file = fmt::format("Checks{}.png", index);
        Pixels checks({32, 32});
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const std::array<std::uint8_t, 4> red{255, 0, 0, 255};
                // The two colours alternate in both directions, so any even block of pixels holds
                // as many of one as of the other.
                std::ranges::copy((x + y) % 2 == 0 ? red : odd, checks.Row(y) + static_cast<std::ptrdiff_t>(x) * 4);
            }
        }
        WriteContent(file, checks.EncodePng());
        // A quarter of its size: 32 pixels over 8.
        const Ref<GameObject> drawn = Spawn(R"({"components": [{"type": "SpriteRenderer"}]})");
        drawn->GetComponent<SpriteRenderer>()->SetSprite(std::make_shared<Sprite>(
            std::make_shared<Texture>(file, Vector2Int(32, 32)), Rect{0, 0, 32, 32}, Vector2(0.5F, 0.5F), 80.0F));

        // Each screen pixel covers four by four source pixels. Red and clear white average to
        // half-covering pure red, 0x800000 over black; averaging colour apart from alpha would
        // give about 0x804040.
        EXPECT_THAT(At(Picture(), 0.05F, 0.05F), LooksLike(seen));
        // The next case's half-clear sprite would otherwise be drawn over this one and show it
        // through.
        drawn->Destroy();
    }
}
}

TEST_F(PixelTest, PagesPreparedAheadTakeAFrameEachAndAreNotReadAgainWhenDrawn) {
    Pixels green({4, 4});
    for (std::size_t pixel = 0; pixel < green.bytes.size(); pixel += 4) {
        // Sets the second and fourth bytes of each pixel, green and alpha.
        green.bytes[pixel + 1] = green.bytes[pixel + 3] = 255;
    }
    std::vector<std::shared_ptr<AsyncOperation>> preparations;
    for (const std::string file : {"Ahead0.png", "Ahead1.png"}) {
        WriteContent(file, green.EncodePng());
        preparations.push_back(Graphics::PrepareAsync(std::make_shared<Texture>(file, Vector2Int(4, 4))));
    }
    const auto done = [&preparations] {
        return std::ranges::count_if(preparations, [](const auto& preparation) { return preparation->IsDone(); });
    };
    RunFrames();
    // Both were requested before the first frame, so one done after it shows that the work is
    // spread out.
    EXPECT_EQ(done(), 1);
    RunFrames();
    EXPECT_EQ(done(), 2);

    // Read when prepared, so a file that has since gone bad does not show.
    const auto texture = std::make_shared<Texture>("Ahead2.png", Vector2Int(4, 4));
    WriteContent("Ahead2.png", green.EncodePng());
    const std::shared_ptr<AsyncOperation> preparation = Graphics::PrepareAsync(texture);
    RunFrames();
    // The file may be spoiled just after the preparation has read it, and the rest of the test
    // means nothing if that failed.
    ASSERT_EQ(preparation->Status(), OperationStatus::Succeeded);
    WriteContent("Ahead2.png", "not a picture");
    Spawn(R"({"components": [{"type": "SpriteRenderer", "_size": [2, 2]}]})")
        ->GetComponent<SpriteRenderer>()
        ->SetSprite(std::make_shared<Sprite>(texture, Rect{0, 0, 4, 4}));

    EXPECT_THAT(At(Picture(), 0, 0), LooksLike(SeenGreen));
    // Reading the spoiled file again would have reported an error, as a broken picture does.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}
