/*
 * Checks layout and input widgets by building small scenes from JSON, letting frames run and
 * reading the state the components leave behind. OnCanvas puts an object under a fresh overlay
 * canvas and hands it back, and MakeField uses it to build an input field with an extra component
 * spliced in. Type sends a tap at the screen's middle and then text through the global input, so
 * the field being tested has to lie there and be the one that takes the tap. Objects of earlier
 * cases stay in the scene, so cases that type switch the previous field off.
 */
#include "Core/Popups/Popup.h"
#include "Core/TransformLookup/TransformLookupContextRegistrator.h"
#include "Core/TransformLookup/TransformLookupId.h"
#include "Core/TransformLookup/TransformLookupSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/InputField.h"
#include "Engine/Interface/LayoutElement.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Widgets/InputFieldAids.h"
#include "Game/Widgets/LayoutWidgets.h"
#include "Game/Widgets/UiTransformFollower.h"
#include "Tests/Support/ContextTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

/// A screen of 400 by 400 pixels with an overlay canvas, whose origin is the screen's middle.
class WidgetTest : public ContextTest {
protected:
    WidgetTest() { Screen::SetSize({400, 400}); }

    // The child's JSON goes in as an argument, so its braces are not doubled unless the caller
    // runs it through fmt::format itself. The result is the child; the canvas stays reachable as
    // its parent.
    Ref<GameObject> OnCanvas(std::string_view child) {
        const Ref<GameObject> canvas = Instantiate(fmt::format(
            R"({{"rect": {{}}, "components": [{{"type": "Canvas", "_renderMode": "Overlay"}}], "children": [{}]}})",
            child));
        // Frames run before the child is handed out, so that layout components have done their
        // work when a caller reads sizes or positions.
        RunFrames();
        return canvas->GetTransform()->Children().front()->GetGameObject();
    }

    /// Focuses the field with a tap on its middle and types.
    void Type(const std::string& text) {
        // MakeField's rectangle is centred on the canvas, so this point falls inside it. Press,
        // release and text each get their own frames: the tap has to be complete and the focus
        // taken before the text arrives.
        Input::ReportPress({200, 200}, Input::MouseFinger);
        RunFrames();
        Input::ReportRelease();
        RunFrames();
        Input::ReportText(text);
        RunFrames();
    }

    // The aid is a JSON fragment placed straight after the InputField component, so it must begin
    // with a comma, or be empty for a bare field.
    Ref<InputField> MakeField(const std::string& aid, const std::string& text) {
        const Ref<InputField> field = OnCanvas(fmt::format(R"({{"name": "Field", "rect": {{"size": [200, 40]}},
            "components": [{{"type": "InputField", "_label": "./Label"}}{}],
            "children": [{{"name": "Label", "rect": "fill", "components": [{{"type": "Text"}}]}}]}})",
                                                           aid))
                                          ->GetComponent<InputField>();
        // Set only after OnCanvas has run its frames, so the aid is already at work when the text
        // changes.
        field->SetText(text);
        return field;
    }
};

TEST_F(WidgetTest, ARadialGroupSpreadsItsChildrenClockwiseOverItsArcInsideItsMargins) {
    struct Case {
        float maxAngle;
        std::vector<float> angles;
    };
    // The step is the arc divided by the number of children, not by the gaps between them: 180 / 4
    // = 45, so the last child stands at 135 and the end of the arc stays free. For 360 this keeps
    // the last child off the first.
    const std::vector<Case> cases{{360, {0, 90, 180, 270}}, {180, {0, 45, 90, 135}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.maxAngle);
        // A 100 by 60 area whose middle is 10 to the right of the group's.
        const Ref<GameObject> group = OnCanvas(fmt::format(R"({{"rect": {{"size": [120, 80]}}, "components": [
            {{"type": "RadialLayoutGroup", "_maxAngle": {}, "_padding": {{"left": 20, "right": 0, "top": 10, "bottom": 10}}}}],
            "children": [{{"rect": {{}}}}, {{"rect": {{}}}}, {{"rect": {{}}}}, {{"rect": {{}}}}]}})",
                                                           test.maxAngle));
        const std::vector<Ref<Transform>> children = group->GetTransform()->Children();
        ASSERT_EQ(children.size(), 4U);
        for (std::size_t index = 0; index < children.size(); ++index) {
            const float radians = glm::radians(test.angles[index]);
            // Zero degrees points right, and the minus sign turns the angle clockwise where y
            // points up: 90 degrees gives (0, -1), below the middle.
            const Vector2 outwards(std::cos(radians), -std::sin(radians));
            const auto child = children[index].As<RectTransform>();
            // The radius of 30 is half the shorter side of the 100 by 60 area, so the child at 90
            // degrees is expected at (10, -30).
            EXPECT_NEAR(glm::distance(child->AnchoredPosition(), Vector2(10, 0) + outwards * 30.0F), 0, 1e-3) << index;
            const Vector3 up = child->LocalRotation() * Vector3(0, 1, 0);
            EXPECT_NEAR(glm::distance(Vector2(up), outwards), 0, 1e-3) << index << ": its top faces outwards";
        }
    }
}

TEST_F(WidgetTest, OneSideOfTheLayoutElementFollowsTheOtherSideOfItsRectangle) {
    struct Case {
        std::string mode;
        Vector2 preferred;
    };
    // The controlling side, times the ratio of 0.5, gives the other: 200 wide makes 100 high, and
    // 80 high makes 40 wide. The controlling side itself reads -1 in place of its authored 7 or 9,
    // while None leaves both authored values.
    const std::vector<Case> cases{
        {"WidthControlsHeight", {-1, 100}}, {"HeightControlsWidth", {40, -1}}, {"None", {7, 9}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.mode);
        const Ref<LayoutElement> element = OnCanvas(fmt::format(R"({{"rect": {{"size": [200, 80]}}, "components": [
            {{"type": "LayoutElement", "_preferredWidth": 7, "_preferredHeight": 9}},
            {{"type": "LayoutElementAspectRatioFitter", "_aspectMode": "{}", "_aspectRatio": 0.5}}]}})",
                                                                test.mode))
                                               ->GetComponent<LayoutElement>();
        EXPECT_EQ(Vector2(element->PreferredWidth(), element->PreferredHeight()), test.preferred);
    }
}

TEST_F(WidgetTest, TheScaleFollowsAParentRectangleAndNothingElse) {
    const Ref<GameObject> inRect = OnCanvas(R"({"rect": {"size": [200, 100]}, "children": [{"rect": {},
        "components": [{"type": "ParentRectSizeToScaleAdapter", "_referenceSize": [100, 100],
                        "_referenceScale": [1, 0.5], "_scaleFactor": 2}]}]})");
    RunFrames();
    // Each axis is parent size / reference size * reference scale * factor: x is 200 / 100 * 1 * 2
    // = 4, and y is 100 / 100 * 0.5 * 2 = 1.
    EXPECT_EQ(inRect->GetTransform()->Children().front()->LocalScale(), Vector3(4, 1, 1));

    // This parent has no rectangle to measure, so the child keeps its authored scale.
    const Ref<GameObject> plain = Instantiate(R"({"children": [{"scale": [3, 3, 3],
        "components": [{"type": "ParentRectSizeToScaleAdapter", "_referenceSize": [100, 100]}]}]})");
    RunFrames();
    EXPECT_EQ(plain->GetTransform()->Children().front()->LocalScale(), Vector3(3, 3, 3));

    // A factor below zero reads back as 0, so the adapter cannot mirror its object.
    const Ref<ParentRectSizeToScaleAdapter> negative = Instantiate<ParentRectSizeToScaleAdapter>(
        R"({"components": [{"type": "ParentRectSizeToScaleAdapter", "_scaleFactor": -2}]})");
    EXPECT_EQ(negative->ScaleFactor(), 0);
}

TEST_F(WidgetTest, AScreenPointIsFoundInTheSpaceOfARectangleOnACanvas) {
    const Ref<GameObject> panel = OnCanvas(R"({"rect": {"position": [50, 0], "size": [100, 100]}})");
    const auto rect = panel->GetTransform().As<RectTransform>();
    // The panel's middle is at 200 + 50 = 250 across and 200 up, so the point (260, 210) lies 10
    // to its right and 10 above.
    const std::optional<Vector2> local = UIUtils::ScreenPointToLocalPointInRectangle(rect, {260, 210});
    ASSERT_TRUE(local);
    EXPECT_EQ(*local, Vector2(10, 10));
    // With no canvas above the rectangle the result is an empty optional, which callers must test
    // for before they read it.
    const auto loose = Instantiate(R"({"rect": {}})")->GetTransform().As<RectTransform>();
    EXPECT_FALSE(UIUtils::ScreenPointToLocalPointInRectangle(loose, {260, 210}));
}

TEST_F(WidgetTest, TypingKeepsTheWholeTextInTheChosenCase) {
    struct Case {
        std::string mode;
        std::string text;
    };
    // The starting text has its capital in the wrong place, so a corrector that looked at the
    // typed letter alone would leave "hEllo" visible in the result.
    const std::vector<Case> cases{
        {"ToTitleCase", "Helloa"}, {"ToUpper", "HELLOA"}, {"ToLower", "helloa"}, {"None", "hElloa"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.mode);
        const Ref<InputField> field = MakeField(
            fmt::format(R"(, {{"type": "InputFieldLetterCaseCorrector", "_caseCorrection": "{}"}})", test.mode),
            "hEllo");
        Type("a");
        EXPECT_EQ(field->GetText(), test.text);
        // The next case puts its field at the same spot, and the tap must reach that one and not
        // this.
        field->GetGameObject()->SetActive(false);
    }
}

TEST_F(WidgetTest, AFilterRefusesCharactersThatLeaveTheTextUnmatched) {
    const Ref<InputField> field = MakeField(R"(, {"type": "InputFieldRegexFilter", "_matchPattern": "^[0-9]+$"})", "");
    // Characters are judged one by one against the text they would produce: "1" matches, "1a" does
    // not and the letter is dropped, then "12" matches.
    Type("1a2");
    EXPECT_EQ(field->GetText(), "12");
    const Ref<InputField> free = MakeField(R"(, {"type": "InputFieldRegexFilter"})", "");
    // Both fields cover the middle of the screen, so the first is switched off before the tap.
    field->GetGameObject()->SetActive(false);
    Type("x1");
    EXPECT_EQ(free->GetText(), "x1") << "an empty pattern lets everything through";
}

TEST_F(WidgetTest, ControlsAreInteractableWhileTheTextMatchesOrRevertedWhileItDoesNot) {
    for (const bool revert : {false, true}) {
        SCOPED_TRACE(revert);
        // A null entry sits in the list beside the button, and the switcher has to step over it.
        // The pattern "." needs at least one character, which makes the empty text the unmatched
        // case.
        const Ref<GameObject> holder = OnCanvas(fmt::format(R"({{"name": "Form", "rect": {{}}, "children": [
            {{"name": "Field", "rect": {{"size": [200, 40]}}, "components": [{{"type": "InputField"}},
             {{"type": "InputFieldRegexSelectableSwitcher", "_matchPattern": ".", "_revertMatching": {},
              "_selectables": ["../Ok:Button", null]}}]}}, {{"name": "Ok", "rect": {{}}, "components": [{{"type": "Button"}}]}}]}})",
                                                            revert));
        const Ref<Button> ok = holder->GetTransform()->Find("Ok")->GetComponent<Button>();
        const Ref<InputField> field = holder->GetTransform()->Find("Field")->GetComponent<InputField>();
        // Read before any text change, so the switcher must have applied the state on its own when
        // it started.
        EXPECT_EQ(ok->IsInteractable(), revert) << "an empty text";
        field->SetText("x");
        EXPECT_EQ(ok->IsInteractable(), !revert);
        // Emptying the text first returns to the unmatched state, so the change checked below can
        // come only from the new pattern.
        field->SetText("");
        field->GetComponent<InputFieldRegexSelectableSwitcher>()->SetMatchPattern("");
        EXPECT_EQ(ok->IsInteractable(), !revert) << "an empty pattern matches";
        holder->SetActive(false);
    }
}

TEST_F(WidgetTest, AnEmptiedFieldGetsItsLastTextBack) {
    const Ref<InputField> field = MakeField(R"(, {"type": "InputFieldEmptyValueChecker"})", "");
    field->SetText("Bob");
    const Ref<InputFieldEmptyValueChecker> checker = field->GetComponent<InputFieldEmptyValueChecker>();
    // Switching the checker off and on while the field holds "Bob" has to be enough for it to
    // remember that text, since UpdateValue has not been called yet.
    checker->SetEnabled(false);
    checker->SetEnabled(true);
    field->SetText("");
    checker->UpdateValue();
    EXPECT_EQ(field->GetText(), "Bob");
    field->SetText("Al");
    // UpdateValue works both ways: with text in the field it remembers it, and with an empty field
    // it puts the remembered text back. Here "Al" replaces "Bob" as the text to restore.
    checker->UpdateValue();
    field->SetText("");
    checker->UpdateValue();
    EXPECT_EQ(field->GetText(), "Al");
}

TEST_F(WidgetTest, TheLoadingPictureIsDrawnFromItsListAndLeftAloneWithoutOne) {
    // The draw is random, so it is repeated; a list of one picture has to give that picture each
    // time.
    for (int show = 0; show < 3; ++show) {
        const Ref<Image> single = OnCanvas(R"({"rect": {}, "components": [{"type": "Image"},
            {"type": "CommonLoadingCharactersRandomizer", "_charactersImage": ":Image", "_characters": ["Art/Board/CellLight"]}]})")
                                      ->GetComponent<Image>();
        EXPECT_EQ(single->GetSprite(), Assets::Load<Sprite>("Art/Board/CellLight"));
    }
    const Ref<Image> none =
        OnCanvas(R"({"rect": {}, "components": [{"type": "Image", "_sprite": "Art/Board/CellHighlight"},
        {"type": "CommonLoadingCharactersRandomizer", "_charactersImage": ":Image"}]})")
            ->GetComponent<Image>();
    EXPECT_EQ(none->GetSprite(), Assets::Load<Sprite>("Art/Board/CellHighlight"));
}

TEST_F(WidgetTest, ARectangleStaysOverThePublishedObjectAsTheMainCameraSeesIt) {
    // The id asset is the only link between target and marker, so it and the lookup system exist
    // before the objects that name it.
    MakeAsset<TransformLookupId>("Widgets/Target", R"({"type": "TransformLookupId", "id": "widgets.target"})");
    BindNewComponent<TransformLookupSystem>();
    BindNewComponent<TransformLookupContextRegistrator>();
    const Ref<Camera> camera = Instantiate<Camera>(R"({"components": [{"type": "Camera", "_isMain": true}]})");
    const Ref<Transform> target = Instantiate<Transform>(
        R"({"position": [1, 2, 0], "components": [{"type": "TransformLookupRegistrator", "_id": "Widgets/Target"}]})");
    const Ref<GameObject> marker = OnCanvas(
        R"({"rect": {"size": [10, 10]}, "components": [{"type": "UiTransformFollower", "_followToId": "Widgets/Target"}]})");
    // Moved after the marker has had its first frames, so a marker that was placed just once would
    // be left behind.
    target->SetPosition({-2, 1, 0});
    RunFrames();
    const Vector3 expected = camera->WorldToScreenPoint(target->Position());
    EXPECT_NEAR(glm::distance(Vector2(marker->GetTransform()->Position()), Vector2(expected)), 0, 1e-3);
}

TEST_F(WidgetTest, AFieldTakesTheKeyboardTheFirstTimeItsPopupIsShown) {
    const Ref<GameObject> popupObject = GameObject::Create("Popup");
    // Inactive before the component is added, so the popup does not wake up and the test alone
    // decides when Shown is raised.
    popupObject->SetActive(false);
    const Ref<Popup> popup = Bind(popupObject->AddComponent<Popup>());
    const Ref<InputField> field = MakeField(R"(, {"type": "InputFieldAutofocusSetter"})", "");
    EXPECT_FALSE(field->IsFocused());
    popup->Shown.Raise(popup);
    EXPECT_TRUE(field->IsFocused());
    // Focus is dropped by hand, so that a second grab would be visible after the next raise.
    field->Deactivate();
    popup->Shown.Raise(popup);
    EXPECT_FALSE(field->IsFocused()) << "only the first show";
}

}
}
