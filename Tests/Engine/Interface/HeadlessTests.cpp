/*
 * Checks that layout, animation and pointer hits give equal results with no window and with an
 * offscreen one, and that the canvas in front takes the press. A fixed scene is played for 90
 * frames and each frame is boiled down to one string of corners and hit names. The first run must
 * be recorded before the window opens, and the two lists are then compared frame by frame. The
 * canvas test needs no recording: it builds two overlapping canvases per case and asks for the hit
 * at one shared point.
 */
#include "Engine/Text/Text.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/InterfaceTest.h"

namespace Kestrane::Tests {
namespace {

class HeadlessTest : public InterfaceTest {
protected:
    /// A column laid out around a text that grows, a box that a clip moves and scales, and a button; then where each
    /// ended, frame by frame, and what a press would hit along a line across the screen.
    std::vector<std::string> Play() {
        // The clip moves Box, while the column places Holder around it, so the layout group does
        // not set the position that the clip drives. Both tracks end at 1.4 on the values they
        // start with, so the loop has no jump.
        SpawnCanvas(R"({"name": "Column", "rect": "fill", "components": [{"type": "VerticalLayoutGroup",
            "_spacing": 10, "_controlHeight": true}], "children": [
          {"name": "Words", "rect": {"size": [300, 0]}, "components": [{"type": "Text", "_text": "one",
            "_fontSize": 30}, {"type": "ContentSizeFitter", "_fitHeight": true}]},
          {"name": "Holder", "rect": {"size": [200, 100]}, "children": [{"name": "Box", "rect": {"size": [60, 60]},
            "components": [{"type": "Image"}, {"type": "Button"}, {"type": "ClipPlayer", "_playOnEnable": true,
              "_clip": {"loop": true, "tracks": {"position": [[0, [-70, 0]], [0.7, [70, 20], "InOutQuad"], [1.4, [-70, 0]]],
                "scale": [[0, 1], [0.5, 1.4, "OutBack"], [1.4, 1]]}}}]}]},
          {"name": "Button", "rect": {"size": [120, 50]}, "components": [{"type": "Image"}, {"type": "Button"}]}]})");
        std::vector<std::string> record;
        for (int frame = 0; frame < 90; ++frame) {
            // Changing the text a third of the way in puts both the short and the wrapped layout
            // in the record; setting it before the frame runs lets that frame's line show the
            // result.
            if (frame == 30) {
                Find<Text>("Column/Words")->SetText("one two three four five six seven eight nine ten eleven twelve");
            }
            RunFrames();
            std::string line;
            for (const std::string_view path : {"Column/Words", "Column/Holder/Box", "Column/Button"}) {
                const auto corners = Find<RectTransform>(path)->WorldCorners();
                line +=
                    fmt::format("{:.2f},{:.2f},{:.2f},{:.2f} ", corners[0].x, corners[0].y, corners[2].x, corners[2].y);
            }
            // Sixteen points, x from 0 to 375 at height 200; a miss adds "-", so a hit that shifts
            // to another point changes the string.
            for (int x = 0; x < 400; x += 25) {
                const Ref<Transform> hit = Input::HitTest({x, 200});
                line += hit ? hit->GetGameObject()->Name() : "-";
            }
            record.push_back(line);
        }
        return record;
    }
};

TEST_F(HeadlessTest, AnimationLayoutAndHitTestsComeOutTheSameWithAndWithoutDrawing) {
    const std::vector<std::string> headless = Play();
    Restart();
    Window::Open({.size = Vector2Int(400, 400), .isOffscreen = true});
    // The same screen as without the window, which would show a column of it.
    Screen::SetSize({400, 400});
    const std::vector<std::string> drawn = Play();
    // Both lists are indexed by the same frame below, so unequal lengths have to end the test
    // here.
    ASSERT_EQ(headless.size(), drawn.size());
    for (std::size_t frame = 0; frame < headless.size(); ++frame) {
        EXPECT_EQ(headless[frame], drawn[frame]) << "frame " << frame;
    }
    EXPECT_NE(headless.front(), headless[45]) << "the scene should move, or the comparison shows nothing";
}

}

TEST_F(InterfaceTest, APressFindsTheCanvasDrawnInFrontWhateverOrderTheCanvasesWereEnabledIn) {
    struct Case {
        int firstOrder;
        bool isFirstEnabledLast;
        std::string_view hit;
    };
    // In the same drawing place the later in the hierarchy is in front; a higher order goes in front of it.
    for (const auto& [firstOrder, isFirstEnabledLast, hit] :
         {Case{0, false, "Second"}, Case{0, true, "Second"}, Case{1, true, "First"}, Case{1, false, "First"}}) {
        // "First" is spawned first and so comes earlier in the hierarchy. With equal orders
        // "Second" wins even when "First" was enabled last; with order 1 "First" wins either way.
        std::vector<Ref<GameObject>> canvases;
        for (const auto& [name, order] : {std::pair{"First", firstOrder}, std::pair{"Second", 0}}) {
            canvases.push_back(Spawn(fmt::format(
                R"({{"rect": {{}}, "components": [{{"type": "Canvas", "_renderMode": "Overlay", "_sortingOrder": {}}}],
                    "children": [{{"name": "{}", "rect": "fill", "components": [{{"type": "Image"}}, {{"type": "Button"}}]}}]}})",
                order, name)));
        }
        // A frame runs while the canvas is off, so that switching it on again really makes it the
        // last one enabled.
        if (isFirstEnabledLast) {
            canvases[0]->SetActive(false);
            RunFrames();
            canvases[0]->SetActive(true);
        }
        RunFrames();
        const Ref<Transform> found = Input::HitTest({200, 200});
        EXPECT_EQ(found ? found->GetGameObject()->Name() : "nothing", hit)
            << "order " << firstOrder << (isFirstEnabledLast ? ", enabled last" : "");
        // Canvases left over would cover the same point in the next case.
        for (const Ref<GameObject>& canvas : canvases) {
            canvas->Destroy();
        }
        RunFrames();
    }
}
}
