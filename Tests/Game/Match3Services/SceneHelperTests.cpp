/*
 * Runs two small interface components from content and reads what they display: a timer that
 * writes to a text, and a fill that moves a slider as chips join or leave a chain. The chain
 * events are raised directly on DragChainInput, without a board or real input.
 */
#include "Engine/Interface/Image.h"
#include "Engine/Interface/Slider.h"
#include "Engine/Text/Text.h"
#include "Match3/BoardInput/DragChainInput.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

class SceneHelperTest : public ContextTest {};

TEST_F(SceneHelperTest, TheTimerShowsTheWholeSecondsSinceItWasEnabled) {
    const Ref<Text> text =
        Instantiate<Text>(R"({"components": [{"type": "Text"}, {"type": "LevelTimer", "text": ":Text"}]})");
    RunSeconds(2.9);
    // Seconds are cut and not rounded, so 2.9 shows as 2. Switching the object off and on starts
    // again from 0, and 0.5 seconds later the text still shows 0.
    EXPECT_EQ(text->GetText(), "Time:2");
    text->GetGameObject()->SetActive(false);
    text->GetGameObject()->SetActive(true);
    RunSeconds(0.5);
    EXPECT_EQ(text->GetText(), "Time:0");
}

TEST_F(SceneHelperTest, TheFillFollowsTheChainInItsColourSegmentBySegment) {
    const Ref<GameObject> filler = Instantiate(R"({"components": [{"type": "Slider"},
        {"type": "PaintFillerUIEffect", "slider": ":Slider", "sliderFillerImage": "./Fill", "edgeLineImage": "./Edge",
         "fillSpeed": 5}],
        "children": [{"name": "Fill", "components": [{"type": "Image"}]}, {"name": "Edge", "components": [{"type": "Image"}]}]})");
    const Ref<Slider> slider = filler->GetComponent<Slider>();
    const Ref<Image> edge = filler->GetTransform()->Find("Edge")->GetComponent<Image>();
    EXPECT_EQ(edge->GetColor().a, 0);

    DragChainInput::OnChainStarted().Raise(Color{1, 0.5F, 0, 1});
    // The fill takes the chain's colour with every channel, alpha included, multiplied by 0.8: 0.5
    // becomes 0.4.
    EXPECT_EQ(filler->GetTransform()->Find("Fill")->GetComponent<Image>()->GetColor(), (Color{0.8F, 0.4F, 0, 0.8F}));
    for (int chip = 0; chip < 3; ++chip) {
        DragChainInput::OnChipSelected().Raise();
    }
    RunSeconds(3);
    // Three chips fill three of seven segments, the content having set no segment count. The edge
    // line's alpha reaches the same fraction, and the three seconds let the gradual movement
    // settle.
    EXPECT_NEAR(slider->Value(), 3.0F / 7, 1e-3);
    EXPECT_NEAR(edge->GetColor().a, 3.0F / 7, 1e-3);

    for (int chip = 0; chip < 3; ++chip) {
        DragChainInput::OnChipUnselected().Raise();
    }
    RunSeconds(3);
    EXPECT_NEAR(slider->Value(), 0, 1e-3);
    // The chip is selected while the object is inactive, and must not be counted later when it is
    // active again.
    filler->SetActive(false);
    DragChainInput::OnChipSelected().Raise();
    filler->SetActive(true);
    RunSeconds(1);
    EXPECT_NEAR(slider->Value(), 0, 1e-3) << "a disabled fill does not listen";
}

TEST_F(SceneHelperTest, AFillWithoutSegmentsStaysEmpty) {
    const Ref<Slider> slider = Instantiate<Slider>(R"({"components": [{"type": "Slider"},
        {"type": "PaintFillerUIEffect", "slider": ":Slider", "sliderFillerImage": "./Edge", "edgeLineImage": "./Edge",
         "segmentsCount": 0}], "children": [{"name": "Edge", "components": [{"type": "Image"}]}]})");
    // With no segments there is nothing to divide by, and the value must be exactly 0, which NaN
    // or infinity would fail.
    DragChainInput::OnChipSelected().Raise();
    RunSeconds(1);
    EXPECT_EQ(slider->Value(), 0);
    DragChainInput::OnChipUnselected().Raise();
}

}
}
