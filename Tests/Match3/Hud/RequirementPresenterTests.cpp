/*
 * Runs one goal of twenty chips through the three parts that show it: a counter text, a state
 * switcher and an image gauge. MakeGoal makes the bindings, the goal asset and a one-cell board,
 * and the test attaches the same goal instance to each presenter of one view. After that the test
 * changes the goal and lets time pass, so whatever it reads back from the view got there through
 * the presenters.
 */
#include "Engine/Interface/Image.h"
#include "Engine/Text/Text.h"
#include "Match3/ChipGeneration/ChipGenerationHandlerOrder.h"
#include "Match3/Hud/Presenters/CountedRequirementInstanceCounterPresenter.h"
#include "Match3/Hud/Presenters/ReachedStateSwitcher.h"
#include "Match3/Hud/Presenters/RequirementGauges.h"
#include "Match3/Requirements/ChipConsumption/ChipConsumptionRequirement.h"
#include "Tests/Match3/BoardFixture.h"
#include "Tests/Match3/TestRoom.h"

namespace Kestrane::Tests {
namespace {

class RequirementPresenterTest : public BoardTest {
protected:
    /// A goal of twenty red chips, counted as they are consumed.
    std::shared_ptr<ChipRequirement::Instance> MakeGoal() {
        Bind(Spawn(R"({"name": "Helpers"})"), "RequirementHelpersContainer");
        Bind<IRoomLogic>(Ref<IRoomLogic>(BindNewComponent<TestRoom>()));
        // The goal below names this asset by its path, "Test/GoalOrder", so it is made first.
        MakeAsset<ChipGenerationHandlerOrder>(
            "Test/GoalOrder", R"({"type": "ChipGenerationHandlerOrder", "id": "test.order.goal", "_order": 1})");
        const auto goal = MakeAsset<ChipConsumptionGoalWithoutFly>("Test/RedGoal", R"({
            "type": "ChipConsumptionGoalWithoutFly", "id": "test.goal.red", "_requiredCount": 20,
            "_requiredChipTag": "Board/Tags#Red", "_chipGenerationHandlerOrder": "Test/GoalOrder"})");
        Build({"."}, {.withGeneration = true});
        // The cast is unchecked: the goal type made above has to create a
        // ChipRequirement::Instance, and swapping in one that does not would be undefined
        // behaviour.
        return std::static_pointer_cast<ChipRequirement::Instance>(goal->CreateInstance(GetInstantiator()));
    }
};

TEST_F(RequirementPresenterTest, AGoalsViewCountsWhatIsLeftFillsItsGaugeAndSwitchesToItsReachedLook) {
    const auto goal = MakeGoal();
    // Open starts active and Done inactive, which is already the look of an open goal. A switcher
    // that did nothing would pass the first pair of checks and fail the second.
    const Ref<GameObject> view = Instantiate(R"({"components": [{"type": "Text"},
        {"type": "CountedRequirementInstanceCounterPresenter", "_counterText": ".",
         "_notReachedStateFormat": "{2} to go", "_reachedStateFormat": "{0}/{1}"},
        {"type": "ReachedStateSwitcher", "_notReachedStateView": "./Open", "_reachedStateView": "./Done"}],
        "children": [{"name": "Open"}, {"name": "Done", "active": false},
         {"name": "Gauge", "components": [{"type": "Image", "_fillOrigin": "Left"},
          {"type": "CountedRequirementInstanceImageFiller"}]}]})");
    view->GetComponent<CountedRequirementInstanceCounterPresenter>()->Initialize(goal);
    view->GetComponent<ReachedStateSwitcher>()->Initialize(goal);
    view->GetComponentInChildren<CountedRequirementInstanceImageFiller>()->Initialize(goal);
    const Ref<Text> text = view->GetComponent<Text>();
    const Ref<Image> gauge = view->GetComponentInChildren<Image>();
    const auto isActive = [&view](const char* name) {
        return view->GetTransform()->Find(name)->GetGameObject()->IsActiveSelf();
    };

    // Five of twenty are counted, so {2} gives 20 - 5 = 15, and the gauge holds the same remainder
    // as a share: 15 / 20 = 0.75.
    goal->SetCounter(5);
    RunSeconds(1.5);
    EXPECT_EQ(text->GetText(), "15 to go");
    EXPECT_FLOAT_EQ(gauge->FillAmount(), 0.75F);
    EXPECT_TRUE(isActive("Open"));
    EXPECT_FALSE(isActive("Done"));

    // The goal goes from 5 straight to its end: {0} and {1} both read 20, and with nothing left
    // the gauge is at 0.
    goal->SetReached();
    RunSeconds(1.5);
    EXPECT_EQ(text->GetText(), "20/20") << "a reached goal takes the other format";
    EXPECT_FLOAT_EQ(gauge->FillAmount(), 0);
    EXPECT_FALSE(isActive("Open"));
    EXPECT_TRUE(isActive("Done"));
}

}
}
