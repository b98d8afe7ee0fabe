/*
 * Checks the widgets that present something over time: tooltips, views of data variables and the
 * colour setter of skeletons. The tooltip fixture binds the loading systems, writes a tooltip with
 * a half second animation and links two presenters to each other. The variable fixture binds a
 * manager, through which the tests change the same variables that the views name by asset. Both
 * advance time with RunFrames and RunSeconds, so the outcome depends on how much time passes
 * between a call and its check.
 */
#include "Core/DataVariables/DataVariableAssets.h"
#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/LoadingScreens/LoadingPresenter.h"
#include "Core/MemoryManagement/LowMemoryNotificationSystem.h"
#include "Core/ResourceLoading/AssetManager.h"
#include "Core/SceneLoading/LoadingPrioritySystem.h"
#include "Core/SceneLoading/LoadingSystem.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Slider.h"
#include "Engine/Skeletons/Skeleton.h"
#include "Engine/Text/Text.h"
#include "Game/Widgets/TooltipPresenter.h"
#include "Game/Widgets/UiTransformFollower.h"
#include "Game/Widgets/VariablePresenters.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

class TooltipTest : public ContextTest {
protected:
    // The systems and the tooltip template come before the presenters, which name the template by
    // its path. Of the two presenters only A has a button; B is opened from code. Each lists the
    // other as linked, so opening either one can close its partner.
    TooltipTest() {
        BindNewComponent<LowMemoryNotificationSystem>();
        Bind(MakeAsset<SceneAssetsDatabase>("Tips/Scenes", R"({"type": "SceneAssetsDatabase", "id": "tips.scenes"})"));
        BindSceneComponents<AssetManager, LoadingSystem, LoadingPrioritySystem, LoadingPresenter>();
        Instantiate(R"({"components": [{"type": "AssetManager"}, {"type": "LoadingSystem"},
            {"type": "LoadingPrioritySystem"}, {"type": "LoadingPresenter"}]})");
        // The tooltip plays for half a second.
        WriteContent("Tips/Tip.template.json", R"({"name": "Tip", "components": [{"type": "Animator", "_graph": {
            "layers": {"Base": {"states": {"Showing": {"length": 0.5, "next": "Ended"}, "Ended": {}}}}}}]})");
        group = Instantiate(R"({"children": [
            {"name": "A", "rect": {}, "components": [{"type": "Button"}, {"type": "TooltipPresenter", "_button": ":Button",
             "_container": "/A", "_tooltipPrefab": "Tips/Tip", "_linkedPresenters": ["/B:TooltipPresenter"]}]},
            {"name": "B", "rect": {}, "components": [{"type": "TooltipPresenter", "_container": "/B", "_tooltipPrefab": "Tips/Tip",
             "_linkedPresenters": ["/A:TooltipPresenter"]}]}]})");
        first = group->GetTransform()->Find("A")->GetComponent<TooltipPresenter>();
        second = group->GetTransform()->Find("B")->GetComponent<TooltipPresenter>();
    }

    Ref<GameObject> group;
    Ref<TooltipPresenter> first;
    Ref<TooltipPresenter> second;
};

TEST_F(TooltipTest, ATapShowsTheTooltipUntilItsAnimationEndsAndASecondTapClosesIt) {
    first->GetComponent<Button>()->Clicked.Raise();
    // The tooltip is not expected within the tap itself; these frames give its prefab time to load
    // and appear.
    RunFrames(3);
    ASSERT_TRUE(first->IsTooltipShown());
    // The container is the presenter's own object, which starts without children, so the single
    // child is the tooltip.
    EXPECT_EQ(first->GetTransform()->Children().size(), 1U) << "it is shown in its container";
    // One second is well past the 0.5 seconds of the Showing state, after which the animator
    // reaches Ended and the tooltip goes away without a call.
    RunSeconds(1);
    EXPECT_FALSE(first->IsTooltipShown());

    first->ShowTooltip();
    RunFrames(3);
    ASSERT_TRUE(first->IsTooltipShown());
    // The first show is still waiting for its animation here, so this call is ignored and does not
    // toggle the tooltip off.
    first->ShowTooltip();
    EXPECT_TRUE(first->IsTooltipShown()) << "a show under way takes no second tap";
    // No frame runs between closing and showing, so CloseTooltip has to clear the running show at
    // once or the next call would be refused.
    first->CloseTooltip();
    first->ShowTooltip();
    RunFrames(3);
    EXPECT_TRUE(first->IsTooltipShown());
}

TEST_F(TooltipTest, OpeningOneTooltipOfAGroupClosesTheOthers) {
    first->ShowTooltip();
    RunFrames(3);
    // Nothing closes the first tooltip directly, and its half second is not up after these few
    // frames; it must go because its linked partner opens.
    second->ShowTooltip();
    RunFrames(3);
    EXPECT_FALSE(first->IsTooltipShown());
    EXPECT_TRUE(second->IsTooltipShown());
}

TEST_F(TooltipTest, ATooltipCutShortByDisablingCanBeShownAgain) {
    // Disabled in the same frame, before the tooltip has appeared. The interrupted show must not
    // count as still under way, or the next ShowTooltip would be ignored.
    first->ShowTooltip();
    first->SetEnabled(false);
    first->SetEnabled(true);
    first->ShowTooltip();
    RunFrames(3);
    EXPECT_TRUE(first->IsTooltipShown());

    // This time the tooltip is already visible. Disabling ends the wait for the animation but
    // leaves the tooltip up, so the next call finds a shown tooltip with no show under way and
    // closes it, and only the call after that opens a new one.
    first->SetEnabled(false);
    first->SetEnabled(true);
    first->ShowTooltip();
    EXPECT_FALSE(first->IsTooltipShown()) << "a tap on a shown tooltip closes it";
    first->ShowTooltip();
    RunFrames(3);
    EXPECT_TRUE(first->IsTooltipShown()) << "cut short while it waited for its animation";
}

class VariableViewTest : public ContextTest {
protected:
    // Both variables live in one content file and are addressed as "Vars#Volume" and "Vars#Score".
    // The manager is bound here, before any view that needs it is made.
    VariableViewTest() {
        WriteContent("Vars.assets.json", R"({
            "Volume": {"type": "DataVariableAssetFloat", "id": "vars.volume", "m_default": 0.5},
            "Score": {"type": "DataVariableAssetInt", "id": "vars.score", "m_default": 4}})");
        manager = BindNewComponent<DataVariablesManager>();
    }

    // The manager finds the variable by its asset, so a value set through this pointer reaches
    // every view whose JSON names the same asset.
    std::shared_ptr<DataVariable<float>> Volume() {
        return manager->GetVariableShared<float>(Assets::Load<DataVariableAssetFloat>("Vars#Volume"));
    }
    std::shared_ptr<DataVariable<int>> Score() {
        return manager->GetVariableShared<int>(Assets::Load<DataVariableAssetInt>("Vars#Score"));
    }

    Ref<DataVariablesManager> manager;
};

TEST_F(VariableViewTest, TheViewsCountToEachNewValueAndStopWhenDisposed) {
    // The slider and the percentage follow the same variable in different forms: 0.5 stays 0.5 on
    // the slider, while the multiplier of 100 and the format turn it into "50%".
    const Ref<Slider> slider = Instantiate<Slider>(R"({"rect": {}, "components": [{"type": "Slider"},
        {"type": "SliderVariablePresenter", "_sliderVariableAsset": "Vars#Volume", "_changeTime": 0.4}]})");
    const Ref<Text> percent = Instantiate<Text>(R"({"components": [{"type": "Text"},
        {"type": "FloatVariablePresenter", "_floatVariableAsset": "Vars#Volume", "_format": "{0}%", "_valueMultiplier": 100,
         "_changeTime": 0.4}]})");
    const Ref<Text> score = Instantiate<Text>(R"({"components": [{"type": "Text"},
        {"type": "IntVariablePresenter", "_intVariableAsset": "Vars#Score", "_format": "{0} pts", "_changeTime": 0.4}]})");
    // No frame has run yet, so the first value must be shown directly and not counted up to.
    EXPECT_FLOAT_EQ(slider->Value(), 0.5F);
    EXPECT_EQ(percent->GetText(), "50%");
    EXPECT_EQ(score->GetText(), "4 pts");

    Volume()->SetVariable(1);
    Score()->SetVariable(14);
    // Halfway through the 0.4 seconds. The bounds are wide, so they prove that the slider is on
    // its way without fixing the curve it follows.
    RunSeconds(0.2);
    EXPECT_GT(slider->Value(), 0.55F);
    EXPECT_LT(slider->Value(), 0.95F);
    EXPECT_NE(percent->GetText(), "100%");
    // Together 0.5 seconds, past the end of the count, so the target must be reached exactly.
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    EXPECT_EQ(percent->GetText(), "100%");
    EXPECT_EQ(score->GetText(), "14 pts");

    Volume()->SetVariable(0);
    Score()->SetVariable(0);
    // Stops a quarter of the way into the new count, which leaves a running count for Dispose to
    // break off.
    RunSeconds(0.1);
    const float sliderThen = slider->Value();
    const std::string percentThen = percent->GetText();
    const std::string scoreThen = score->GetText();
    slider->GetComponent<SliderVariablePresenter>()->Dispose();
    percent->GetComponent<FloatVariablePresenter>()->Dispose();
    score->GetComponent<IntVariablePresenter>()->Dispose();
    // Longer than the rest of the old count, so a view still counting would have moved. The new
    // values set afterwards then show that the views no longer listen either.
    RunSeconds(0.5);
    Volume()->SetVariable(0.25F);
    Score()->SetVariable(2);
    RunSeconds(0.5);
    EXPECT_EQ(slider->Value(), sliderThen);
    EXPECT_EQ(percent->GetText(), percentThen);
    EXPECT_EQ(score->GetText(), scoreThen);
}

TEST_F(VariableViewTest, ASkeletonTakesItsColourWhenItChanges) {
    const Ref<SkeletonColorSetter> setter = Instantiate<SkeletonColorSetter>(R"({"components": [
        {"type": "SkeletonAnimation", "_data": {"animations": {"idle": {}}}},
        {"type": "SkeletonColorSetter", "_color": "#FF0000"}]})");
    RunFrames();
    EXPECT_EQ(setter->GetComponent<Skeleton>()->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(setter->SkeletonColor(), (Color{1, 0, 0, 1}));
    // Painted past the setter, whose own colour stays red. It must compare with the colour it last
    // applied and not with the skeleton's, or it would turn this blue back to red.
    setter->GetComponent<Skeleton>()->SetColor(Color{0, 0, 1, 1});
    RunFrames();
    EXPECT_EQ(setter->GetComponent<Skeleton>()->GetColor(), (Color{0, 0, 1, 1}))
        << "an unchanged colour is not applied";
}

}
}
