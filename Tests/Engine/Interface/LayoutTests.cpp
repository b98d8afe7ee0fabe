/*
 * Pins down where layout groups put their children on a 400 by 400 screen, as whole-number
 * rectangles worked out by hand. Each test spawns a canvas from JSON, compares places, and in most
 * cases changes something, runs frames and compares again. The frames matter, because the tests
 * read places after a change only once layout has had its turn.
 */
#include "Engine/Interface/LayoutGroup.h"
#include "Engine/Text/Text.h"
#include "Tests/Support/InterfaceTest.h"

namespace Kestrane::Tests {

namespace {

class LayoutTest : public InterfaceTest {
protected:
    /// "left bottom width height" on the screen.
    std::string PlaceOf(std::string_view path) const {
        const auto corners = Find<RectTransform>(path)->WorldCorners();
        // Corner 0 is the lower left and corner 2 the upper right, so their difference is the size
        // as long as the rectangle is not rotated.
        const Vector3 size = corners[2] - corners[0];
        return fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", corners[0].x, corners[0].y, size.x, size.y);
    }
};

TEST_F(LayoutTest, ARowClosesUpWhenABareChildIsSwitchedOffResizedOrDestroyed) {
    SpawnCanvas(
        R"({"name": "R", "rect": "fill", "components": [{"type": "HorizontalLayoutGroup", "_spacing": 20}], "children": [
        {"name": "A", "rect": {"size": [100, 40]}}, {"name": "B", "rect": {"size": [60, 80], "pivot": [0, 0]}},
        {"rect": {"size": [90, 90]}, "components": [{"type": "LayoutElement", "_ignoreLayout": true}]}]})");
    // The row is centred and the child that ignores layout takes no room: 100 + 20 + 60 = 180
    // leaves 110 on each side, and B starts at 110 + 100 + 20 = 230.
    EXPECT_EQ(PlaceOf("R/A"), "110 180 100 40");
    EXPECT_EQ(PlaceOf("R/B"), "230 160 60 80");
    const Ref<RectTransform> first = Find<RectTransform>("R/A");
    // The changes build on each other, so their order matters. With A at 40 wide the row is 120
    // and starts at 140, which puts B at 200; once B goes first it stands at 140 itself.
    const std::vector<std::pair<Action<>, std::string>> changes{
        {[&] { first->GetGameObject()->SetActive(false); }, "170 160 60 80"},
        {[&] { first->GetGameObject()->SetActive(true); }, "230 160 60 80"},
        {[&] {
             first->SetSize({40, 40});
         },
         "200 160 60 80"},
        {[&] { first->SetSiblingIndex(1); }, "140 160 60 80"},
        {[&] { first->GetGameObject()->DestroyImmediate(); }, "170 160 60 80"},
    };
    for (const auto& [change, place] : changes) {
        change();
        RunFrames();
        EXPECT_EQ(PlaceOf("R/B"), place);
    }
    const Ref<RectTransform> second = Find<RectTransform>("R/B");
    // Clears what the steps above marked as changed, so that only the move that follows could set
    // off a layout. A layout pass would put B back in its place.
    second->ClearChanged();
    second->SetAnchoredPosition({});
    RunFrames();
    EXPECT_EQ(second->AnchoredPosition(), Vector2()) << "nothing that layout depends on changed, so it must not run";
}

TEST_F(LayoutTest, RoomGoesToMinimumsThenToPreferredSizesThenToTheFlexible) {
    SpawnCanvas(R"({"name": "R", "rect": "fill", "components": [{"type": "HorizontalLayoutGroup", "_padding": 10,
            "_controlWidth": true, "_controlHeight": true, "_expandHeight": true}], "children": [
        {"name": "A", "rect": {}, "components": [{"type": "LayoutElement", "_minWidth": 40, "_preferredWidth": 100}]},
        {"name": "B", "rect": {}, "components": [{"type": "LayoutElement", "_preferredWidth": 100, "_flexibleWidth": 1}]}]})");
    // Inside the padding 380 is left. Both get their preferred 100, and the spare 180 goes to B,
    // the only flexible one: 280 wide, from 10 + 100.
    EXPECT_EQ(PlaceOf("R/B"), "110 10 280 380");
    Screen::SetSize({140, 400});
    RunFrames();
    // Now 120 is left. A's minimum takes 40, and the other 80 covers half of the 160 still wanted:
    // A gets 40 + 30 = 70 and B 50, from 10 + 70.
    EXPECT_EQ(PlaceOf("R/B"), "80 10 50 380");
}

TEST_F(LayoutTest, AFittedColumnGrowsWithItsWrappedTextInTheSameFrame) {
    SpawnCanvas(R"({"name": "C", "rect": {"size": [200, 0]}, "components": [
            {"type": "VerticalLayoutGroup", "_padding": {"top": 10}, "_controlWidth": true, "_controlHeight": true},
            {"type": "ContentSizeFitter", "_fitHeight": true}],
        "children": [{"name": "T", "rect": {}, "components": [{"type": "Text", "_text": "Kitchen", "_fontSize": 40}]}]})");
    // One line of 50 and the top padding of 10 make 60, centred on 200. A second line makes 110,
    // so the bottom drops to 145.
    EXPECT_EQ(PlaceOf("C"), "100 170 200 60");
    Find<Text>("C/T")->SetText("Kitchen Library");
    RunFrames();
    EXPECT_EQ(PlaceOf("C"), "100 145 200 110");
}

TEST_F(LayoutTest, AGridWrapsAtItsWidth) {
    SpawnCanvas(R"({"name": "G", "rect": "fill", "components": [
            {"type": "GridLayoutGroup", "_cellSize": [150, 50], "_spacing": [10, 20], "_alignment": "UpperLeft"}],
        "children": [{"rect": {}}, {"name": "B", "rect": {}}, {"name": "C", "rect": {}}]})");
    // Two cells and a gap take 310 of the 400; a third would need 470, so C starts a new row at
    // 400 - 50 - 20 - 50 = 280.
    EXPECT_EQ(PlaceOf("G/B"), "160 350 150 50");
    EXPECT_EQ(PlaceOf("G/C"), "0 280 150 50");
}

}

}
