/*
 * Runs state machine actions for control modes, item counts and control contexts, and reads the
 * effect from the real control system and item container. `Run` builds a machine from a list of
 * states and advances three frames, after which it rests in a state that waits or has no
 * successor. The tests then compare the name of that state with what the services report, which
 * shows both that an action took effect and that it finished or is still waiting.
 */
#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/Inventory/CountedItem.h"
#include "Core/Saves/SaveGroup.h"
#include "Engine/StateMachines/StateMachine.h"
#include "Tests/Support/ContextTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

/// State machines whose actions reach real services in a bare context.
class StateActionTest : public ContextTest {
protected:
    StateActionTest() {
        // `Both` unlocks a superset of `DragOnly`, so changing from one to the other should affect
        // `Tap` alone. `Moves` has a maximum of 10, which the cases for giving items run into.
        WriteContent("Flow.assets.json", R"({
            "Drag": {"type": "GameControl", "id": "drag"},
            "Tap": {"type": "GameControl", "id": "tap"},
            "Both": {"type": "GameControlsMode", "id": "both", "_controls": [["#Drag", "Unlocked"], ["#Tap", "Unlocked"]]},
            "DragOnly": {"type": "GameControlsMode", "id": "drag-only", "_controls": [["#Drag", "Unlocked"]]},
            "Mode": {"type": "DataVariableObjectAsset", "id": "mode"},
            "Moves": {"type": "CountedItem", "id": "moves", "_id": "Moves", "_startCount": 3, "_maxCount": 10}})");
        BindNewComponent<DataVariablesManager>();
        controls = BindNewComponent<GameControlsSystem>();
        Bind(Spawn(R"({"active": false, "components": [{"type": "SaveGroup"}]})")->GetComponent<SaveGroup>());
        items = BindNewComponent<CountedItemInstanceContainer>();
    }

    /// Runs through its states in order, the last of which waits for "Go".
    Ref<StateMachine> Run(const std::string& states) {
        // The states are an argument and not part of the format, so their braces stay single
        // unless the caller formats them too.
        const Ref<StateMachine> machine = Instantiate<StateMachine>(fmt::format(
            R"({{"components": [{{"type": "FSMLifetimeHandler"}}, {{"type": "StateMachine", "_states": {}}}]}})",
            states));
        RunFrames(3);
        return machine;
    }

    GameControl::State DragState() const { return controls->GetControlState(Assets::Load<GameControl>("Flow#Drag")); }
    GameControl::State TapState() const { return controls->GetControlState(Assets::Load<GameControl>("Flow#Tap")); }
    int Moves() const { return items->GetInstance(Assets::Load<CountedItem>("Flow#Moves"))->Count(); }

    Ref<GameControlsSystem> controls;
    Ref<CountedItemInstanceContainer> items;
};

TEST_F(StateActionTest, ModesSharedThroughAVariableReplaceEachOtherWithoutLockingWhatBothUnlock) {
    std::vector<GameControl::State> dragStates;
    // Registered before the machine runs, so a brief lock during the change of modes would be
    // recorded even though the final state hides it.
    controls->AddGameControlStateChangeHandler(
        Assets::Load<GameControl>("Flow#Drag"),
        [&dragStates](GameControl::State state) { dragStates.push_back(state); });
    // Both enabling actions name the same variable, through which the second one finds the mode to
    // replace. `Both` unlocks the two controls, then `DragOnly` takes over: `Tap` is locked again,
    // while `Drag` has seen a single change, to unlocked.
    const Ref<StateMachine> machine = Run(R"([
        {"name": "Both", "next": "DragOnly", "actions": [
            {"type": "EnableGameModeStateAction", "mode": "Flow#Both", "modeVariableAsset": "Flow#Mode"}]},
        {"name": "DragOnly", "next": "Wait", "actions": [
            {"type": "EnableGameModeStateAction", "mode": "Flow#DragOnly", "modeVariableAsset": "Flow#Mode"}]},
        {"name": "Wait", "on": [["Go", "Off"]]},
        {"name": "Off", "next": "OffAgain", "actions": [{"type": "DisableGameModeStateAction", "modeVariableAsset": "Flow#Mode"}]},
        {"name": "OffAgain", "next": "End", "actions": [{"type": "DisableGameModeStateAction", "modeVariableAsset": "Flow#Mode"}]},
        {"name": "End"}])");
    EXPECT_EQ(machine->CurrentStateName(), "Wait");
    EXPECT_EQ(DragState(), GameControl::State::Unlocked);
    EXPECT_EQ(TapState(), GameControl::State::Locked);
    EXPECT_THAT(dragStates, testing::ElementsAre(GameControl::State::Unlocked));

    // The first disabling state ends the mode held by the variable. The second finds none left and
    // must still finish, or the machine would not reach "End".
    machine->SendEvent("Go");
    RunFrames(3);
    EXPECT_EQ(machine->CurrentStateName(), "End");
    EXPECT_EQ(DragState(), GameControl::State::Locked);
    EXPECT_FALSE(controls->IsModeEnabled(Assets::Load<GameControlsMode>("Flow#DragOnly")));
}

TEST_F(StateActionTest, ItemsAreGivenAndFilledUpToTheirMaximum) {
    struct Case {
        std::string action;
        int countBefore;
        int countAfter;
    };
    // Giving 4 to 3 makes 7, and giving 4 to 8 stops at 10 instead of 12. Starting from 10 covers
    // both actions when there is nothing left to add.
    const std::vector<Case> cases{
        {R"({"type": "GiveCountedItemStateAction", "item": "Flow#Moves", "count": 4})", 3, 7},
        {R"({"type": "GiveCountedItemStateAction", "item": "Flow#Moves", "count": 4})", 8, 10},
        {R"({"type": "GiveCountedItemStateAction", "item": "Flow#Moves", "count": 4})", 10, 10},
        {R"({"type": "MaximizeCountedItemStateAction", "item": "Flow#Moves"})", 2, 10},
        {R"({"type": "MaximizeCountedItemStateAction", "item": "Flow#Moves"})", 10, 10},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.action);
        // The item instance outlives the round, so its count is set afresh for each case.
        items->GetInstance(Assets::Load<CountedItem>("Flow#Moves"))->SetCount(test.countBefore);
        // This list is formatted itself before `Run` receives it, hence the doubled braces here.
        const Ref<StateMachine> machine = Run(fmt::format(R"([{{"name": "Give", "next": "End", "actions": [{}]}},
            {{"name": "End"}}])",
                                                          test.action));
        // The action has to finish even when the count could not rise, or a full inventory would
        // hold up the machine.
        EXPECT_EQ(machine->CurrentStateName(), "End");
        EXPECT_EQ(Moves(), test.countAfter);
    }
}

TEST_F(StateActionTest, APushedContextStaysUntilTheMachineIsDisposed) {
    const Ref<StateMachine> machine = Run(R"([{"name": "Push", "next": "End", "actions": [
        {"type": "PushContextStateAction", "contextName": "Tutorial"}]}, {"name": "End"}])");
    // The state has a successor, but the action keeps it from being reached, so the context stays
    // for the machine's lifetime.
    EXPECT_EQ(machine->CurrentStateName(), "Push") << "the action never finishes";
    EXPECT_EQ(controls->ActiveContext()->Name(), "Tutorial");
    // Disposing the machine is what takes the context back and makes the default one active again.
    GetInstantiator().DisposeGameObject(machine->GetGameObject());
    RunFrames();
    EXPECT_EQ(controls->ActiveContext()->Name(), "Default");
}

}
}
