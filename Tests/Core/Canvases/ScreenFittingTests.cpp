/*
 * Checks how cameras and canvases adapt to the screen, to sorting layers and to a scaled parent.
 * The camera test changes the global screen size and lets frames run before reading the result.
 * The two canvas tests read sorting orders and scales straight after the change, without running a
 * frame.
 */
#include "Core/Cameras/AdaptiveCameraController.h"
#include "Core/Canvases/CanvasSorter.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

class ScreenFittingTest : public ContextTest {};

TEST_F(ScreenFittingTest, TheAdaptiveCameraKeepsTheReferenceAreaInViewAndAnnouncesOnlyChanges) {
    Bind(MakeAsset<ScreenController>(
        "Screen",
        R"({"type": "ScreenController", "id": "screen", "_screenSettings": {"_referenceLandscapeResolution": [1920, 1080]}})"));
    const auto camera =
        Instantiate<Camera>(R"({"components": [{"type": "Camera"}, {"type": "AdaptiveCameraController"}]})");
    int changes = 0;
    camera->GetComponent<AdaptiveCameraController>()->OrthographicSizeChanged += [&] { ++changes; };
    // Size times width over height gives 8.2 for both of the first two screens (11.8 * 1640 / 2360
    // and 14.58 * 1080 / 1920), and 9.72 for the wider third one.
    for (const auto& [size, expected] :
         {std::pair(Vector2Int(1640, 2360), 11.8F), {{1080, 1920}, 14.58F}, {{1536, 2048}, 12.96F}}) {
        Screen::SetSize(size);
        RunFrames(2);
        EXPECT_NEAR(camera->OrthographicSize(), expected, 0.01F);
    }
    // Two frames ran for each of the three sizes, so a count of 3 means that the frame without a
    // change stayed silent.
    EXPECT_EQ(changes, 3);
}

TEST_F(ScreenFittingTest, AnOverlayOnALaterLayerSortsAboveAnyOrderOfAnEarlierOne) {
    const auto sorter =
        Spawn(
            R"({"rect": "fill", "components": [{"type": "Canvas"}, {"type": "CanvasSorter", "_sortingLayerId": 1, "_sortingOrder": 5000},
        {"type": "CanvasSortingOverrider", "enabled": false, "_canvasSorter": ".", "_sortingLayer": 2}]})")
            ->GetComponent<CanvasSorter>();
    // The overrider starts disabled, so this is the sorter's own order: 5000 on layer 1. Layer 2
    // has to outweigh even that.
    const int before = sorter->GetCanvas()->SortingOrder();
    sorter->GetComponent<CanvasSortingOverrider>()->SetEnabled(true);
    EXPECT_GT(sorter->GetCanvas()->SortingOrder(), before);
    sorter->GetComponent<CanvasSortingOverrider>()->SetEnabled(false);
    EXPECT_EQ(sorter->GetCanvas()->SortingOrder(), before);
}

TEST_F(ScreenFittingTest, TheScaleCorrectorLeavesAnAxisThatIsScaledToNothing) {
    const auto canvas =
        Spawn(R"({"rect": {}, "scale": [2, 0, 1], "components": [{"type": "Canvas", "_renderMode": "World"}],
        "children": [{"components": [{"type": "CanvasScaleCorrector"}]}]})");
    // A parent scale of 2 is undone by 0.5. A scale of 0 has no inverse, so that axis keeps its 1.
    EXPECT_EQ(canvas->GetTransform()->GetChild(0)->LocalScale(), Vector3(0.5F, 1, 1));
}

}
}
