/*
 * Follows one image's colour while a tweener beside the animation tints it through Show. The same
 * objects go through a full play, a play of another kind, a skip and a stop, so each step starts
 * from the colour the last one left.
 */
#include "Core/SimpleAnimations/SimpleAnimation.h"
#include "Core/SimpleAnimations/SimpleAnimationTweener.h"
#include "Engine/Interface/Image.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

using enum SimpleAnimationType;

class SimpleAnimationTweenerTest : public ContextTest {};

TEST_F(SimpleAnimationTweenerTest,
       AColourTweenerTintsItsKindOfPlayFromStartToEndEvenWhenSkippedAndKeepsAStoppedColour) {
    const Ref<GameObject> object = Instantiate(R"({"components": [
        {"type": "SimpleAnimation", "_animationClips": [["Show", {"length": 0.5}], ["Hide", {"length": 0.1}]]},
        {"type": "SimpleAnimationColorTweener", "_gradient": [[0, "#FF0000"], [1, "#0000FF"]]}],
        "children": [{"name": "Picture", "components": [{"type": "Image", "_color": "#00FF00"}]}]})");
    const auto animation = object->GetComponent<SimpleAnimation>();
    const auto image = object->GetComponentInChildren<Image>();
    const Color start(1, 0, 0, 1);
    const Color end(0, 0, 1, 1);

    animation->Play(Show);
    // No frame has run yet: the start colour is set inside Play.
    EXPECT_EQ(image->GetColor(), start);
    RunSeconds(0.25);
    // A quarter of a second is half of Show, so the colour is midway from red to blue.
    EXPECT_NEAR(image->GetColor().b, 0.5, 0.05);
    RunSeconds(0.5);
    EXPECT_EQ(image->GetColor(), end);

    // Green lies off the gradient, so any tint during Hide would show.
    image->SetColor(Color(0, 1, 0, 1));
    animation->Play(Hide);
    RunSeconds(0.2);
    EXPECT_EQ(image->GetColor(), Color(0, 1, 0, 1)) << "another kind of play";

    animation->Play(Show);
    animation->Skip();
    RunFrames(2);
    EXPECT_EQ(image->GetColor(), end) << "skipped";

    animation->Play(Show);
    RunSeconds(0.25);
    animation->Stop();
    const Color stoppedAt = image->GetColor();
    EXPECT_NE(stoppedAt, start);
    EXPECT_NE(stoppedAt, end);
    // Show had a quarter of a second left, so a tween still running would have changed the colour
    // by now.
    RunSeconds(0.5);
    EXPECT_EQ(image->GetColor(), stoppedAt) << "stopped";
}

}
}
