/*
 * Taps, drags and types on controls built from JSON and checks which of them answer and with what
 * values. NoteClicks joins the buttons under the canvas to one string, so a test can end by
 * comparing the names clicked, in order; a tap that should do nothing shows as a missing letter.
 * The canvas has to be spawned before NoteClicks or Find is used. Unless a test resizes the
 * screen, a canvas unit is a pixel and (200, 200) is the middle.
 */
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/CanvasGroup.h"
#include "Engine/Interface/InputField.h"
#include "Engine/Interface/ScrollRect.h"
#include "Engine/Interface/Slider.h"
#include "Engine/Interface/Toggle.h"
#include "Engine/Text/Text.h"
#include "Tests/Support/InterfaceTest.h"

namespace Kestrane::Tests {

namespace {

class ControlTest : public InterfaceTest {
protected:
    void NoteClicks() {
        // Inactive buttons are included, so they are heard if switched on later, but buttons
        // spawned after this call are not.
        for (const Ref<Button>& button : _canvas->GetComponentsInChildren<Button>(Inactive::Include)) {
            button->Clicked += [this, name = button->Name()] { _clicks += name; };
        }
    }

    std::string _clicks;
};

TEST_F(ControlTest, OnlyTheInnermostButtonIsClickedAndOnlyByAReleaseOverIt) {
    SpawnCanvas(R"({"name": "A", "rect": {"size": [200, 200]}, "components": [{"type": "Button"}], "children": [
        {"name": "B", "rect": {"size": [50, 50]}, "components": [{"type": "Button"}]},
        {"rect": "fill", "components": [{"type": "Text", "_text": "lets presses through"}]}]})");
    NoteClicks();
    // B spans 175 to 225 and A 100 to 300, so the first tap gives B and the second A. One drag
    // leaves A and the other comes from outside it, and neither clicks.
    Tap({200, 200});
    Tap({120, 120});
    Drag({{120, 120}, {20, 20}});
    Drag({{20, 20}, {120, 120}});
    // A button that is not interactable still takes the press, so the last tap does not fall
    // through to A.
    Find<Button>("A/B")->SetInteractable(false);
    Tap({200, 200});
    EXPECT_EQ(_clicks, "BA");
}

TEST_F(ControlTest, WhatIsDrawnInFrontTakesThePressUnlessItsGroupOrALockSaysOtherwise) {
    SpawnCanvas(R"({"name": "F", "rect": "fill", "components": [
            {"type": "Canvas", "_overrideSorting": true, "_sortingOrder": 1}, {"type": "CanvasGroup"}, {"type": "Button"}]},
        {"name": "B", "rect": "fill", "components": [{"type": "Button"}]},
        {"name": "Dimmer", "active": false, "rect": "fill", "components": [{"type": "Image", "_blocksPointers": true}]})");
    NoteClicks();
    // F comes first among the siblings but is in front by its sorting order, so it takes this tap.
    // The lock gives the next one to B. A group that is not interactable still blocks, so the
    // third tap clicks nothing; once it no longer blocks, the fourth reaches B. In the end the
    // dimmer covers B before the release, and the press held on B does not click.
    Tap({9, 9});
    Input::SetExclusiveTargets({Find<Transform>("B")});
    Tap({9, 9});
    Input::ClearExclusiveTargets();
    Find<CanvasGroup>("F")->SetInteractable(false);
    Tap({9, 9});
    Find<CanvasGroup>("F")->SetBlocksPointers(false);
    Tap({9, 9});
    Hold({{9, 9}});
    _canvas->Find("Dimmer")->GetGameObject()->SetActive(true);
    Lift();
    EXPECT_EQ(_clicks, "FBB");
}

TEST_F(ControlTest, OfCanvasesDrawnAlikeTheLaterInTheHierarchyAsItStandsAtThePressTakesIt) {
    SceneManager::SetActiveScene(SceneManager::CreateScene("Level"));
    std::map<std::string, Ref<GameObject>> canvases;
    for (const std::string name : {"A", "B"}) {
        canvases[name] = Spawn(fmt::format(R"({{"name": "{}", "rect": {{}},
            "components": [{{"type": "Canvas", "_renderMode": "Overlay"}}], "children": [
            {{"rect": "fill", "components": [{{"type": "Button"}}]}}]}})",
                                           name));
        canvases[name]->GetComponentInChildren<Button>()->Clicked += [this, name] { _clicks += name; };
    }
    RunFrames();
    Tap({9, 9});
    // B now comes first among the siblings, so A takes the next press.
    canvases["B"]->GetTransform()->SetSiblingIndex(0);
    Tap({9, 9});
    // The objects that survive loads come before every open scene's.
    SceneManager::KeepAcrossLoads(canvases["A"]);
    Tap({9, 9});
    // A higher sorting order outweighs the place in the hierarchy.
    canvases["A"]->GetComponent<Canvas>()->SetSortingOrder(1);
    Tap({9, 9});
    // A disabled canvas takes no press, which leaves B.
    canvases["A"]->GetComponent<Canvas>()->SetEnabled(false);
    Tap({9, 9});
    // As the last child of A, B lies in front of A's own button and takes the press, although A
    // was given the higher order.
    canvases["B"]->GetTransform()->SetParent(canvases["A"]->GetTransform());
    canvases["A"]->GetComponent<Canvas>()->SetEnabled(true);
    Tap({9, 9});
    EXPECT_EQ(_clicks, "BABABB");
}

TEST_F(ControlTest, ACameraCanvasCoversItsCamerasViewAtAnyWindowShape) {
    const auto camera = Spawn(R"({"components": [{"type": "Camera", "_isMain": true, "_orthographicSize": 8}]})");
    _canvas = Spawn(R"({"rect": {}, "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [
        {"name": "C", "rect": {"anchor": [1, 1], "pivot": [1, 1], "size": [100, 100]}, "components": [{"type": "Button"}]}]})")
                  ->GetTransform();
    NoteClicks();
    camera->GetTransform()->SetPosition({3, 4, -10});
    // Both canvas sizes are twice the screen's, so the button of 100 units covers 50 pixels and
    // its centre lies 25 from the top right corner.
    for (const auto& [screen, canvas] :
         {std::pair(Vector2(540, 1260), Vector2(1080, 2520)), {{1920, 960}, {3840, 1920}}}) {
        Screen::SetSize(screen);
        RunFrames();
        EXPECT_EQ(_canvas.As<RectTransform>()->GetRect().Size(), canvas);
        // The camera shows 8 world units above and below its centre and 8 * width / height to each
        // side. For the second screen its corner is at x = 3 + 16 = 19 and y = 4 + 8 = 12, and C,
        // whose pivot is its own top right corner, must stand there.
        EXPECT_LT(glm::distance(Find<Transform>("C")->Position(), Vector3(3 + 8 * screen.x / screen.y, 12, 0)), 0.001F);
        const Vector2 position = Input::ScreenPositionOf(*Find<Button>("C")->GetGameObject());
        EXPECT_LT(glm::distance(position, screen - 25.0F), 0.01F);
        Tap(position);
    }
    EXPECT_EQ(_clicks, "CC");
    // Following a camera that stands still must not mark the canvas as changed.
    _canvas->ClearChanged();
    RunFrames();
    EXPECT_FALSE(_canvas->HasChanged());
}

TEST_F(ControlTest, AToggleAnnouncesOnlyRealChanges) {
    SpawnCanvas(
        R"({"name": "T", "rect": "fill", "components": [{"type": "Toggle", "_onObject": "./On"}], "children": [{"name": "On"}]})");
    const Ref<GameObject> mark = _canvas->Find("T/On")->GetGameObject();
    std::vector<bool> values;
    Find<Toggle>("T")->ValueChanged += [&](bool isOn) { values.push_back(isOn); };
    EXPECT_FALSE(mark->IsActiveSelf());
    Tap({9, 9});
    EXPECT_TRUE(mark->IsActiveSelf());
    // Already on since the tap, so this announces nothing.
    Find<Toggle>("T")->SetIsOn(true);
    Find<Toggle>("T")->SetIsOn(false);
    EXPECT_THAT(values, testing::ElementsAre(true, false));
}

TEST_F(ControlTest, ASliderFollowsTheFingerWithinItsRange) {
    SpawnCanvas(R"({"name": "S", "rect": {"size": [200, 40]},
        "components": [{"type": "Slider", "_maxValue": 8, "_wholeNumbers": true, "_fill": "./Fill", "_handle": "./Knob"}],
        "children": [{"name": "Fill", "rect": "fill"}, {"name": "Knob", "rect": {}}]})");
    std::vector<float> values;
    Find<Slider>("S")->ValueChanged += [&](float value) { values.push_back(value); };
    // The slider spans 100 to 300 for values 0 to 8. The middle gives 4, and 390 is held to 8
    // although the finger has left the slider. 152 gives 2.08 and 149 gives 1.96; both round to 2,
    // which is announced once.
    Drag({{200, 200}, {390, 20}, {152, 200}, {149, 200}});
    EXPECT_THAT(values, testing::ElementsAre(4, 8, 2));
    // 2 of 8 is a quarter of the 200 pixels, and the knob stands at 100 + 50.
    EXPECT_EQ(Find<RectTransform>("S/Fill")->GetRect().width, 50);
    EXPECT_EQ(Find<Transform>("S/Knob")->Position().x, 150);
}

TEST_F(ControlTest, AnInputFieldEditsByCharacterThroughItsValidatorsWhileFocused) {
    SpawnCanvas(R"({"name": "I", "rect": {"size": [200, 40]},
        "components": [{"type": "InputField", "_label": "./Label", "_characterLimit": 4}],
        "children": [{"name": "Label", "rect": "fill", "components": [{"type": "Text"}]}]})");
    const Ref<InputField> field = Find<InputField>("I");
    // Returning U'\0' drops the character.
    field->AddValidator([](const std::string&, int, char32_t added) { return added == U'1' ? U'\0' : added; });
    field->AddValidator([](const std::string&, int index, char32_t added) { return index == 0 ? U'Z' : added; });
    std::string ended;
    field->EditEnded += [&](const std::string& text) { ended += text; };
    Input::ReportText("unheard");
    Tap({200, 200});
    // The a becomes Z at index 0, the 1 is dropped, and d is over the limit of 4, which leaves
    // Zñöc. The limit counts characters, as those four take six bytes in UTF-8. Left then puts the
    // caret before c, Backspace removes the whole ö, and < goes in there.
    Input::ReportText("a1ñöcd");
    Input::ReportKey(Key::Left);
    Input::ReportKey(Key::Backspace);
    Input::ReportText("<");
    Tap({9, 9});
    // The tap elsewhere has ended the edit, so this key must change nothing.
    Input::ReportKey(Key::Backspace);
    RunFrames();
    EXPECT_EQ(ended, "Zñ<c");
    EXPECT_EQ(Find<Text>("I/Label")->GetText(), "Zñ<c");
}

TEST_F(ControlTest, ScrollingTakesThePressFromAButtonAndStopsAtTheEnd) {
    SpawnCanvas(R"({"name": "V", "rect": {"size": [200, 200]},
        "components": [{"type": "ScrollRect", "_content": "./C"}, {"type": "RectMask"}], "children": [
        {"name": "C", "rect": {"anchor": [0.5, 1], "pivot": [0.5, 1], "size": [200, 400]}, "components": [{"type": "Button"}]}]})");
    NoteClicks();
    const Ref<ScrollRect> scroll = Find<ScrollRect>("V");
    // The view ends at 100, and the part of the button that lies below it takes no press.
    Tap({200, 50});
    // The finger climbs 100 pixels and the content follows; the 30 sideways leave it at x 0. The
    // scroll has taken the press, so C is not clicked on the lift.
    Hold({{200, 150}, {230, 200}, {230, 250}});
    EXPECT_EQ(scroll->Content()->AnchoredPosition(), Vector2(0, 100));
    Lift();
    // The content glides on after the lift and comes to rest at its end, 400 - 200 = 200 up, where
    // the normalized position is 0.
    RunSeconds(2);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 0.001);
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, 200, 0.01);
    EXPECT_EQ(_clicks, "");
    // The position counts down from 1 at the top, so 0.75 means a quarter of the 200 is scrolled,
    // which is 50.
    scroll->SetVerticalNormalizedPosition(0.75F);
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, 50, 0.01);
    Tap({200, 200});
    EXPECT_EQ(_clicks, "C");
}

}

}
