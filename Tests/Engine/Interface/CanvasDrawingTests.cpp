/*
 * Draws small canvases and compares single pixels of the picture. One canvas unit is 2 pixels and
 * the middle of the canvas is pixel (200, 200), with rows counted from the top, so an edge at x
 * units lies at 200 + 2x. Pixels are picked close to either side of an edge, which catches a shape
 * that is too small as well as one too large.
 */
#include "Engine/Input/Input.h"
#include "Engine/Text/Text.h"
#include "Tests/Support/DrawingTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {

namespace {

/// A canvas of 200 units on 400 black pixels, in a camera.
class CanvasDrawingTest : public DrawingTest {
protected:
    CanvasDrawingTest() : DrawingTest({400, 400}) {
        Spawn(R"({"components": [{"type": "Camera", "_isMain": true, "_background": "#000000"}]})");
    }

    Ref<GameObject> SpawnCanvas(std::string_view children) {
        return Spawn(fmt::format(R"({{"rect": {{}}, "components": [{{"type": "Canvas"}},
            {{"type": "CanvasScaler", "_referenceResolution": [200, 200]}}], "children": [{}]}})",
                                 children));
    }
};

TEST_F(CanvasDrawingTest, MasksClipGroupsFadeAndImagesFill) {
    SpawnCanvas(R"(
        {"rect": {"size": [100, 100]}, "components": [{"type": "RectMask"}], "children": [
            {"rect": {"size": [200, 200]}, "components": [{"type": "Image", "_color": "#FF0000"}]},
            {"rect": {"position": [50, 0], "size": [100, 40]}, "components": [{"type": "RectMask"}], "children": [
                {"rect": {"size": [300, 300]}, "components": [{"type": "Image", "_color": "#00FF00"}]}]}]},
        {"rect": {"position": [0, 80], "size": [200, 20]}, "components": [{"type": "CanvasGroup", "_alpha": 0.5}], "children": [
            {"rect": "fill", "components": [{"type": "Image", "_fillOrigin": "Right", "_fillAmount": 0.25}]}]})");
    const Pixels picture = Picture();
    // The outer mask covers pixels 100 to 300 and cuts the red image, which would fill all 400.
    // The inner mask spans 200 to 400 across and 160 to 240 down, but the outer one still cuts it
    // at 300, and row 150 lies above it.
    EXPECT_THAT(picture.At(102, 102), LooksLike(0xFF0000FF));
    EXPECT_THAT(picture.At(98, 102), LooksLike(0x000000FF));
    EXPECT_THAT(picture.At(298, 200), LooksLike(0x00FF00FF));
    EXPECT_THAT(picture.At(302, 200), LooksLike(0x000000FF));
    EXPECT_THAT(picture.At(298, 150), LooksLike(0xFF0000FF));
    // The group's strip covers rows 20 to 60, and a quarter filled from the right begins at 300.
    // White at half alpha over black gives 0x80.
    EXPECT_THAT(picture.At(302, 40), LooksLike(0x808080FF));
    EXPECT_THAT(picture.At(298, 40), LooksLike(0x000000FF));
}

TEST_F(CanvasDrawingTest, APressedButtonShrinksAndDarkensWithItsChildren) {
    SpawnCanvas(
        R"({"rect": {"size": [100, 100]}, "components": [{"type": "Button", "_pressedScale": 0.5, "_pressedTint": "#808080"}],
        "children": [{"rect": "fill", "components": [{"type": "Image"}]}]})");
    Input::ReportPress({200, 200});
    // Long enough for the pressed look to be reached. The button has then shrunk from pixels 100
    // to 300 down to 150 to 250.
    RunSeconds(0.2);
    EXPECT_THAT(Picture().At(152, 152), LooksLike(0x808080FF));
    EXPECT_THAT(Picture().At(148, 148), LooksLike(0x000000FF));
    Input::ReportRelease();
    RunSeconds(0.2);
    EXPECT_THAT(Picture().At(102, 102), LooksLike(0xFFFFFFFF));
}

TEST_F(CanvasDrawingTest, LargeTextIsSharpAndHasItsOutlineShadowAndTagColors) {
    const Ref<Text> text = SpawnCanvas(R"({"rect": "fill", "components": [{"type": "Text", "_fontSize": 100,
        "_text": "I <color=#00FF00>I</color>", "_outlineWidth": 8, "_outlineColor": "#FF0000",
        "_shadowColor": "#0000FF", "_shadowOffset": [8, 0]}]})")
                               ->GetComponentInChildren<Text>();
    const Pixels picture = Picture();
    const auto toPixel = [](float x) { return 200 + Math::RoundToInt(x * 2); };
    const int edge = toPixel(text->Characters()[0].quad.Max().x);
    // Tags do not count as characters, so index 2 is the second I, after the first and the space.
    const int second = toPixel(text->Characters()[2].quad.Center().x);
    // The outline is 8 units or 16 pixels wide, and the shadow is moved right by as much. The
    // outline casts a shadow too, so red reaches 16 pixels past the edge and blue 32, and then the
    // background shows.
    EXPECT_THAT(picture.At(edge - 3, 200), LooksLike(0xFFFFFFFF));
    EXPECT_THAT(picture.At(edge + 3, 200), LooksLike(0xFF0000FF));
    EXPECT_THAT(picture.At(edge + 19, 200), LooksLike(0x0000FFFF));
    EXPECT_THAT(picture.At(edge + 35, 200), LooksLike(0x000000FF));
    EXPECT_THAT(picture.At(second, 200), LooksLike(0x00FF00FF));
    text->SetMaxVisibleCharacters(2);
    EXPECT_THAT(Picture().At(second, 200), LooksLike(0x000000FF));
}

}

}
