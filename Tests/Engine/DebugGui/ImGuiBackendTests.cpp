#include "Engine/DebugGui/Gui.h"
#include "Engine/Input/Input.h"
#include "Tests/Support/DrawingTest.h"

namespace Kestrane::Tests {
namespace {

/// A debug window with a header that fills its row before a close button, and a button below.
class DebugWindow final : public Component {
public:
    static void Describe(Type<DebugWindow>& type) { type.Is<Component>(); }

    void OnGUI() override {
        Gui::BeginWindow({20, 20, 360, 200});
        Gui::BeginRow();
        Gui::Label("Header", {.height = 40, .expandWidth = true});
        closes += Gui::Button("X", {.width = 40, .height = 40}) ? 1 : 0;
        Gui::EndRow();
        presses += Gui::Button("Press me", {.width = 200, .height = 60}) ? 1 : 0;
        Gui::EndWindow();
    }

    int presses = 0;
    int closes = 0;
};
KESTRANE_TYPE(DebugWindow);

/// Throws with a row and a scroll view still open in its window.
class BrokenWindow final : public Component {
public:
    static void Describe(Type<BrokenWindow>& type) { type.Is<Component>(); }

    void OnGUI() override {
        Gui::BeginWindow({0, 0, 100, 100});
        Gui::BeginRow();
        Gui::BeginScrollView();
        Gui::Label("Half drawn");
        // Ends in the wrong order, as a careless drawer might, before it fails.
        Gui::EndRow();
        throw IoError("drawn halfway");
    }
};
KESTRANE_TYPE(BrokenWindow);

/// A label of large type, with or without its image, and nothing else.
class ImageLabelWindow final : public Component {
public:
    static void Describe(Type<ImageLabelWindow>& type) {
        type.Is<Component>().Field("hasImage", &ImageLabelWindow::hasImage);
    }

    void OnGUI() override {
        Gui::BeginWindow({0, 0, 400, 400});
        Gui::Label("", {.style = GuiStyle{.fontSize = 48}, .hasImage = hasImage});
        Gui::EndWindow();
    }

    bool hasImage = false;
};
KESTRANE_TYPE(ImageLabelWindow);

/// Whether the picture holds a white square at least `side` pixels across.
bool HasWhiteSquare(const Pixels& picture, int side) {
    const auto isWhite = [&](int x, int y) { return picture.At(x, y).r > 0.98F && picture.At(x, y).b > 0.98F; };
    for (int y = 0; y + side <= picture.size.y; y += 2) {
        for (int x = 0; x + side <= picture.size.x; x += 2) {
            bool isSquare = true;
            for (int dy = 0; dy < side && isSquare; ++dy) {
                for (int dx = 0; dx < side && isSquare; ++dx) {
                    isSquare = isWhite(x + dx, y + dy);
                }
            }
            if (isSquare) {
                return true;
            }
        }
    }
    return false;
}

class ImGuiBackendTest : public DrawingTest {
protected:
    ImGuiBackendTest() : DrawingTest({400, 400}) {}

    /// Clicks at a place given from the top left, as the debug window is.
    static void Click(Vector2 fromTop) {
        Input::ReportPress({fromTop.x, 400 - fromTop.y});
        Input::ReportRelease();
    }
};

TEST_F(ImGuiBackendTest, AWindowIsDrawnOverTheGameAndItsButtonsTakeClicksWhileTheGameTakesNone) {
    const Color empty = Picture().At(200, 150);
    const Ref<DebugWindow> window = Spawn(R"({"components": [{"type": "DebugWindow"}]})")->GetComponent<DebugWindow>();
    RunFrames(2);
    const Pixels drawn = Picture();
    EXPECT_THAT(drawn.At(200, 150), testing::Not(LooksLike(0x3E2547FF))) << "the window should cover the middle";
    EXPECT_THAT(drawn.At(390, 390), LooksLike(0x3E2547FF)) << "and nothing beyond its rectangle";
    EXPECT_NE(empty, drawn.At(200, 150));

    Input::SetSuspended(true);
    bool hasGamePress = false;
    Input::PointerPressed() += [&](const Pointer&) { hasGamePress = true; };
    // Below the header, within the button's left end; then in the far right of the header's row.
    Click({40, 100});
    RunFrames(4);
    Click({350, 50});
    RunFrames(4);
    EXPECT_EQ(window->presses, 1);
    EXPECT_EQ(window->closes, 1) << "the header should leave room for the button after it in its row";
    EXPECT_FALSE(hasGamePress);

    window->GetGameObject()->Destroy();
    RunFrames(2);
    EXPECT_THAT(Picture().At(200, 150), LooksLike(0x3E2547FF)) << "the window should go with its last drawing";
}

TEST_F(ImGuiBackendTest, AWindowLeftOpenByAFailingDrawerIsClosedAndTheNextFramesDrawOn) {
    Spawn(R"({"components": [{"type": "BrokenWindow"}]})");
    const Ref<DebugWindow> window = Spawn(R"({"components": [{"type": "DebugWindow"}]})")->GetComponent<DebugWindow>();
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("drawn halfway")));
    Click({40, 100});
    RunFrames(4);
    EXPECT_EQ(window->presses, 1) << "the window after the broken one should still take clicks";
    TakeErrors();
}

TEST_F(ImGuiBackendTest, ALabelWithAnImageShowsAWhiteSquareAsTallAsItsLine) {
    for (const bool hasImage : {false, true}) {
        const Ref<GameObject> window =
            Spawn(fmt::format(R"({{"components": [{{"type": "ImageLabelWindow", "hasImage": {}}}]}})", hasImage));
        RunFrames(2);
        EXPECT_EQ(HasWhiteSquare(Picture(), 40), hasImage) << "with an image: " << hasImage;
        window->Destroy();
        RunFrames(2);
    }
}

}
}
