/*
 * Runs the popup actions in the popup scenes and checks when they finish and which popups remain.
 * An action sits in the first state of a two-state machine, so the current state tells the
 * outcome: "Act" while the action is waiting and "End" once it has finished. Time is advanced by
 * hand, because loading, showing and hiding a popup take several frames.
 */
#include "Engine/StateMachines/StateMachine.h"
#include "Game/VisualScripting/ClosePopupActions.h"
#include "Game/VisualScripting/ShowPopupAction.h"
#include "Tests/Game/Popups/PopupScenesTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

class PopupActionTest : public PopupScenesTest {
protected:
    /// A machine whose first state holds the action, followed by "End".
    Ref<StateMachine> Run(std::string_view action) {
        // The doubled braces are literal ones for fmt, and the action's JSON fills the single
        // pair.
        return InstantiateInLevel(fmt::format(R"({{"components": [{{"type": "FSMLifetimeHandler"}},
            {{"type": "StateMachine", "_states": [{{"name": "Act", "next": "End", "actions": [{}]}}, {{"name": "End"}}]}}]}})",
                                              action))
            ->GetComponent<StateMachine>();
    }
};

TEST_F(PopupActionTest, AShownPopupIsWaitedForUntilItHasHiddenAgain) {
    const Ref<StateMachine> machine =
        Run(R"({"type": "ShowPopupStateAction", "sceneReferenceAsset": "Pop/Refs#Other"})");
    RunSeconds(0.5);
    ASSERT_TRUE(popups->GetPopup(Scene("Other"))->IsShown());
    EXPECT_EQ(machine->CurrentStateName(), "Act");
    popups->Hide(Scene("Other"));
    RunSeconds(0.5);
    EXPECT_EQ(machine->CurrentStateName(), "End");
}

TEST_F(PopupActionTest, WaitingForAHideHidesThePopupOrEndsAtOnceWithoutOne) {
    const std::string action = R"({"type": "WaitForPopupHide", "asset": "Pop/Refs#Other"})";
    // Nothing is open yet, so there is nothing to wait for.
    const Ref<StateMachine> idle = Run(action);
    RunFrames();
    EXPECT_EQ(idle->CurrentStateName(), "End");

    Open("Other");
    // The test never asks for the popup to be hidden, so the action itself must do it. It still
    // waits a few frames later, since hiding takes time.
    const Ref<StateMachine> hiding = Run(action);
    RunFrames();
    EXPECT_EQ(hiding->CurrentStateName(), "Act");
    RunSeconds(0.5);
    EXPECT_FALSE(popups->IsShowingPopup(Scene("Other")));
    EXPECT_EQ(hiding->CurrentStateName(), "End");
}

TEST_F(PopupActionTest, WaitingForAShowWaitsForTheSceneAndThenForItsShownState) {
    const Ref<StateMachine> machine = Run(R"({"type": "WaitForPopupShown", "asset": "Pop/Refs#Other"})");
    RunSeconds(0.5);
    EXPECT_EQ(machine->CurrentStateName(), "Act");
    popups->Show(Scene("Other"));
    // Two frames are enough for the request to be under way but not for the popup to be fully
    // shown.
    RunFrames(2);
    EXPECT_EQ(machine->CurrentStateName(), "Act") << "still showing";
    RunSeconds(0.5);
    EXPECT_EQ(machine->CurrentStateName(), "End");
}

TEST_F(PopupActionTest, WaitingForNoPopupLastsWhileOneIsLoadingOrOpen) {
    // No frame runs between the request and the start of the machine, so the popup is not open
    // yet. An action that looked just at open popups would go on to "End" too early.
    popups->Show(Scene("Other"));
    const Ref<StateMachine> machine = Run(R"({"type": "WaitForNoPopupStateAction"})");
    RunSeconds(0.5);
    EXPECT_EQ(machine->CurrentStateName(), "Act");
    popups->Hide(Scene("Other"));
    RunSeconds(0.5);
    EXPECT_EQ(machine->CurrentStateName(), "End");
}

TEST_F(PopupActionTest, AShowButtonCanCloseTheOthersFirstAndAnotherClosesThemAll) {
    const Ref<GameObject> buttons = InstantiateInLevel(R"({"components": [
        {"type": "ShowPopupAction", "_showPopupScene": "Pop/Refs#Quit", "_closeOtherPopups": true},
        {"type": "ClosePopupsAction"}]})");
    // The closing step must not hold the popup back when no other is open.
    buttons->GetComponent<ShowPopupAction>()->Action();
    RunSeconds(0.5);
    EXPECT_TRUE(popups->GetPopup(Scene("Quit"))->IsShown()) << "nothing to close first";
    popups->Hide(Scene("Quit"));
    RunSeconds(0.5);

    Open("Other");
    buttons->GetComponent<ShowPopupAction>()->Action();
    // Twice the usual wait, as `Other` has to hide before `Quit` is shown.
    RunSeconds(1);
    EXPECT_FALSE(popups->IsShowingPopup(Scene("Other")));
    EXPECT_TRUE(popups->GetPopup(Scene("Quit"))->IsShown());

    buttons->GetComponent<ClosePopupsAction>()->ClosePopups();
    RunSeconds(0.5);
    EXPECT_FALSE(popups->HasShowingPopup());
}

}
}
