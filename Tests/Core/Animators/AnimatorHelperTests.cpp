/*
 * Checks two helpers on one small animator graph: one restores the animator after its object was
 * inactive, the other lets a routine wait until a state is entered or left. In the graph the
 * trigger Go leads from Rest to Run, which lasts a second and returns to Rest by itself.
 */
#include "Core/Animators/AnimatorStateWatcher.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

class AnimatorHelperTest : public ContextTest {
protected:
    // The helper's JSON goes in front of the animator on the same object, and may hold several
    // components separated by commas.
    Ref<Animator> Make(const std::string& helper) {
        return Instantiate<Animator>(R"({"components": [)" + helper + R"(, {"type": "Animator", "_graph": {
            "parameters": {"Trigger": ["Go", "Spare"], "Int": ["Pick"], "Float": ["Level"]},
            "layers": {"Base": {"behaviours": ["AnimatorStateEnterNotifier", "AnimatorStateExitNotifier"], "states": {
                "Rest": {"on": {"Go": "Run"}},
                "Run": {"length": 1, "next": "Rest", "behaviours": [
                    {"type": "AnimationIntParameterRandomization", "_variableName": "Pick", "_min": 4, "_max": 5}]}}}}}}]})");
    }
};

TEST_F(AnimatorHelperTest, ThePreserverBringsBackStateTimeAndParameters) {
    const Ref<Animator> animator = Make(R"({"type": "AnimatorStatePreserver"})");
    animator->SetTrigger("Go");
    animator->SetTrigger("Spare");
    animator->SetFloat("Level", 0.25F);
    // Brings Run, one second long, to its half, the 0.5 expected below. The second spent inactive
    // must not add to it.
    RunFrames(31);
    animator->GetGameObject()->SetActive(false);
    RunSeconds(1);
    animator->GetGameObject()->SetActive(true);
    RunFrames();
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5, 1e-3);
    EXPECT_EQ(animator->GetFloat("Level"), 0.25F);
    // The range from 4 to 5 leaves only 4, since the upper bound is excluded, so no seed is
    // needed.
    EXPECT_EQ(animator->GetInteger("Pick"), 4);
    // No transition uses Spare, so it is still set and must be restored as such, while Go was used
    // up on the way into Run.
    EXPECT_TRUE(animator->GetBool("Spare"));
    EXPECT_FALSE(animator->GetBool("Go"));
}

TEST_F(AnimatorHelperTest, TheWatcherWaitsForStatesThatAPeriodicSetterBringsAbout) {
    const Ref<AnimatorStateWatcher> watcher = Make(R"({"type": "AnimatorStateWatcher"},
        {"type": "PeriodicAnimatorParamSetter", "_animator": ".", "_repeatTimeInterval": [2, 3],
         "_animatorParameterSetters": [{"type": "AnimatorTriggerParameterSetter", "_triggerName": "Go"}]})")
                                                  ->GetComponent<AnimatorStateWatcher>();
    const RoutineHandle left = watcher->StartRoutine(watcher->WaitForStateExited("Run", 0));
    // The graph has a single layer, number 0, so a wait on layer 1 must neither end nor react to
    // the other layer.
    const RoutineHandle otherLayer = watcher->StartRoutine(watcher->WaitForStateExited("Run", 1));
    RunSeconds(0.9);
    EXPECT_TRUE(left);
    // Run is still playing at 0.9 seconds, so this has to wait for the next entry: it is pending
    // at 1.9 seconds and over by 2.1. The state is named with its layer here and without it above;
    // both forms are accepted.
    const RoutineHandle again = watcher->StartRoutine(watcher->WaitForStateEntered("Base.Run", 0));
    RunSeconds(1);
    EXPECT_FALSE(left);
    EXPECT_TRUE(again);
    RunSeconds(0.2);
    EXPECT_FALSE(again);
    EXPECT_TRUE(otherLayer);
}

}
}
