/*
 * Checks how a state machine runs its actions, follows "next", reacts to events and reports bad
 * state lists. Make builds a machine from a JSON list of states, together with an inactive lamp
 * whose activation shows that an action has run. Tests then let time pass and look at the lamp and
 * the machine.
 */
#include "Engine/StateMachines/StateMachine.h"
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

class StateMachineTest : public EngineTest {
protected:
    /// "Light" in the states stands for an action that switches the child on.
    Ref<StateMachine> Make(std::string states) {
        // Only the first "Light" is replaced, so a list can hold one such action and no earlier
        // name containing that word.
        if (const std::size_t at = states.find("Light"); at != std::string::npos) {
            states.replace(
                at, 5,
                R"({"type": "CallAction", "calls": [{"target": "./Lamp", "method": "SetActive", "argument": true}]})");
        }
        const Ref<GameObject> object = Spawn(
            R"({"children": [{"name": "Lamp", "active": false}], "components": [{"type": "StateMachine", "_states": )" +
            states + "}]}");
        // Each call points lamp at the newest machine's child.
        lamp = object->GetTransform()->GetChild(0)->GetGameObject();
        return object->GetComponent<StateMachine>();
    }

    Ref<GameObject> lamp;
};

TEST_F(StateMachineTest, ActionsRunTogetherOrInSequenceAndThenTheNextStateFollows) {
    for (const std::string sequence : {"false", "true"}) {
        const Ref<StateMachine> machine =
            Make(R"([{"name": "A", "next": "B", "sequence": )" + sequence +
                 R"(, "actions": [{"type": "WaitAction", "seconds": 0.2}, Light]}, {"name": "B"}])");
        RunSeconds(0.1);
        // After 0.1 seconds the wait of 0.2 is still running. Side by side the lamp is already on;
        // in sequence it has to wait its turn.
        EXPECT_EQ(lamp->IsActiveSelf(), sequence == "false");
        EXPECT_FALSE(machine->IsFinished());
        RunSeconds(0.2);
        EXPECT_TRUE(lamp->IsActiveSelf());
        // "B" has neither actions nor a next state, so reaching it finishes the machine.
        EXPECT_TRUE(machine->IsFinished());
    }
}

TEST_F(StateMachineTest, AnEventReachesAMachineThatHasYetToStartAndEndsTheStatesRoutines) {
    const Ref<StateMachine> machine = Make(R"([
        {"name": "A", "sequence": true, "on": [["Go", "B"]], "actions": [{"type": "WaitAction", "seconds": 0.1}, Light]}, {"name": "B"}])");
    // No frame has run yet. The unknown event is ignored, while "Go" leads to "B" and keeps A's
    // delayed lamp action from happening.
    machine->SendEvent("Unknown");
    machine->SendEvent("Go");
    RunSeconds(0.3);
    EXPECT_EQ(machine->CurrentStateName(), "B");
    EXPECT_FALSE(lamp->IsActiveSelf());

    // Switching off and on starts again at "A". Without an event this time, the wait runs out and
    // the lamp comes on.
    machine->SetEnabled(false);
    machine->SetEnabled(true);
    RunSeconds(0.3);
    EXPECT_TRUE(lamp->IsActiveSelf());
}

TEST_F(StateMachineTest, AMissingStateOrAnEndlessCycleIsAnError) {
    // A missing target is found while spawning, but a cycle only when the machine runs, where it
    // is logged instead of thrown.
    EXPECT_THROW(Make(R"([{"name": "A", "next": "B"}])"), ContentError);
    Make(R"([{"name": "A", "next": "A"}])");
    RunFrames();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cycle")));
}

}
}
