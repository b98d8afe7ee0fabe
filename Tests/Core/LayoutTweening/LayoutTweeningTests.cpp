/*
 * Checks an element that glides after a slot in the layout. The element itself is moved into a
 * separate container named after its row, while the slot is positioned in its place.
 */
#include "Core/LayoutTweening/LayoutTweeningElement.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

using LayoutTweeningTest = ContextTest;

TEST_F(LayoutTweeningTest, AnElementSnapsToItsFirstSlotAndGlidesToLaterOnesWithAGroupAddedOnTheWay) {
    const auto element =
        Instantiate<LayoutTweeningElement>(R"({"rect": {}, "children": [{"name": "Row", "rect": {}, "children": [
        {"rect": {}, "components": [{"type": "LayoutTweeningElement"}]}]}]})");
    const Ref<RectTransform> rect = element->GetComponent<RectTransform>();
    const Ref<RectTransform> slot = element->TweenTarget();
    EXPECT_EQ(rect->Parent()->Name(), "Row (Tweening container)");

    slot->SetAnchoredPosition({100, 0});
    RunFrames();
    EXPECT_EQ(rect->AnchoredPosition().x, 100);
    slot->SetAnchoredPosition({200, 0});
    RunFrames(30);
    // Thirty frames are half a second, and the element is then halfway from 100 to 200.
    EXPECT_NEAR(rect->AnchoredPosition().x, 150, 0.1);

    element->SetEnabled(false);
    // Disabling ends the glide at its target at once and switches the slot off. Destroying the
    // element later removes the slot too.
    EXPECT_EQ(rect->AnchoredPosition().x, 200);
    EXPECT_FALSE(slot->GetGameObject()->IsActiveSelf());
    element->Destroy();
    RunFrames(2);
    EXPECT_FALSE(slot);
}

}
}
