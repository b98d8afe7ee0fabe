#include "Engine/Rendering/Screen.h"
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

class ScreenTest : public EngineTest {};

TEST_F(ScreenTest, AWindowWiderThanThreeToFourShowsTheGameInItsCentredColumn) {
    struct Case {
        Vector2Int window;
        RectInt column;
    };
    for (const auto& [window, column] : std::initializer_list<Case>{
             {{540, 960}, {0, 0, 540, 960}},     // 9:16, the reference
             {{540, 1260}, {0, 0, 540, 1260}},   // 9:21, the tallest
             {{720, 960}, {0, 0, 720, 960}},     // exactly 3:4
             {{721, 960}, {0, 0, 720, 960}},     // a pixel wider: the odd one goes to the left
             {{722, 960}, {1, 0, 720, 960}},     //
             {{1280, 720}, {370, 0, 540, 720}},  // landscape
             {{1000, 1000}, {125, 0, 750, 1000}},
             {{1920, 1081}, {555, 0, 810, 1081}},  // 1081 * 3 / 4 rounds down
             {{100, 1}, {49, 0, 1, 1}},            // never narrower than a pixel
             {{0, 0}, {0, 0, 1, 1}},               // a window without an area
         }) {
        EXPECT_EQ(Screen::ColumnOf(window), column) << window.x << "x" << window.y;
    }
}

TEST_F(ScreenTest, EverythingThatReadsTheScreenSeesOnlyTheColumn) {
    Screen::SetWindowSize({1280, 720});
    EXPECT_EQ(Screen::Size(), Vector2Int(540, 720));
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 540, 720}));
    EXPECT_EQ(Screen::Column(), (RectInt{370, 0, 540, 720}));
    EXPECT_EQ(Screen::WindowSize(), Vector2Int(1280, 720));

    // The column follows the window, and a screen set whole is the whole window.
    Screen::SetWindowSize({600, 900});
    EXPECT_EQ(Screen::Column(), (RectInt{0, 0, 600, 900}));
    Screen::SetSize({400, 400});
    EXPECT_EQ(Screen::Column(), (RectInt{0, 0, 400, 400}));
    EXPECT_EQ(Screen::WindowSize(), Vector2Int(400, 400));
}

}
}
