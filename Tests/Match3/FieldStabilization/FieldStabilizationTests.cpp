/*
 * Drives the system that decides when the board is at rest, using parts that turn busy or quiet on
 * command. Parts raise events, the system turns unstable at once but waits for the end of the
 * frame before it declares rest, and then it switches a controls mode on and runs its handlers in
 * order. The fixture logs each change together with the state of that mode, so one string shows
 * both sequence and timing. Later tests put real sources of unrest in place of the test parts:
 * animator states and a simple animation.
 */
#include "Core/Canvases/ScreenController.h"
#include "Core/Debug/DebugPropertiesSystem.h"
#include "Core/Debug/DebugStatesSystem.h"
#include "Core/GameControls/GameControlsMode.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/SimpleAnimations/SimpleAnimation.h"
#include "Engine/Animation/Animator.h"
#include "Match3/FieldStabilization/AnimatorFieldDestabilizer.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/FieldStabilization/SimpleAnimationFieldDestabilizer.h"
#include "Tests/Support/ContextTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {

using namespace Match3::Runtime;

/// A part of the board that is busy or at rest as the test says.
class TestBoardPart final : public BaseBehaviour, public virtual IFieldDestabilizer {
public:
    bool IsStable() const override { return isStable; }
    std::string GetDebugStateDescription() const override { return "busy on purpose"; }

    // The flag changes before the event is raised, so a listener that asks IsStable() gets the new
    // answer. ComeToRest keeps the same order.
    void BecomeBusy() {
        isStable = false;
        Destabilized.Raise();
    }

    void ComeToRest() {
        isStable = true;
        Stabilized.Raise();
    }

    // Public so that a test can change the state without raising an event.
    bool isStable = true;
};

// AddPart creates the part from JSON under this type name.
KESTRANE_TYPE(TestBoardPart, BaseBehaviour, IFieldDestabilizer);

namespace {

// The system and the order are taken by value because the routine outlives the call and would be
// left with dangling references. The flag is a plain pointer, so the caller's variable must last
// until the routine is done.
Routine WaitThenMark(Ref<FieldStabilizationSystem> system, std::shared_ptr<FieldStabilizationOrder> order,
                     bool* isDone) {
    co_await system->WaitForStability(std::move(order));
    *isDone = true;
}

class FieldStabilizationTest : public ContextTest {
protected:
    FieldStabilizationTest() {
        controls = BindNewComponent<GameControlsSystem>();
        system = Instantiate<FieldStabilizationSystem>(
            R"({"components": [{"type": "FieldStabilizationSystem", "_gameMode": "Controls/Modes#BoardAtRest"}]})");
        first = AddPart("First");
        second = AddPart("Second");
        // The log shows the mode as it is when the event arrives: "mode false" means that it was
        // off before listeners were told.
        system->FieldDestabilized += [this] { log += fmt::format("unstable(mode {}) ", IsModeEnabled()); };
    }

    Ref<TestBoardPart> AddPart(const std::string& name) {
        const Ref<TestBoardPart> part =
            Spawn(R"({"components": [{"type": "TestBoardPart"}]})")->GetComponent<TestBoardPart>();
        part->GetGameObject()->SetName(name);
        system->AddDestabilizer(part);
        return part;
    }

    bool IsModeEnabled() const { return controls->IsModeEnabled(Assets::Load<GameControlsMode>(mode)); }

    std::shared_ptr<FieldStabilizationOrder> Order(int order) {
        return MakeAsset<FieldStabilizationOrder>(
            fmt::format("Test/Order{}", order),
            fmt::format(R"({{"type": "FieldStabilizationOrder", "id": "test.order-{}", "_order": {}}})", order, order));
    }

    /// A handler that writes its name, and whether the mode was on when it ran.
    void AddHandler(const std::string& name, int order, const Action<>& then = {}) {
        // An empty "then" may be called and does nothing, so handlers that only log can leave it
        // out.
        system->AddStabilizationHandler(Action<>([this, name, then] {
                                            log += fmt::format("{}(mode {}) ", name, IsModeEnabled());
                                            then();
                                        }),
                                        Order(order));
    }

    // Emptying the log on each read means that every check sees just what happened since the last
    // one.
    std::string TakeLog() { return std::exchange(log, {}); }

    const char* mode = "Controls/Modes#BoardAtRest";
    Ref<GameControlsSystem> controls;
    Ref<FieldStabilizationSystem> system;
    Ref<TestBoardPart> first;
    Ref<TestBoardPart> second;
    std::string log;
};

TEST_F(FieldStabilizationTest, BusinessTurnsItUnstableAtOnceAndRestWaitsForTheEndOfTheFrame) {
    // Added in the opposite order to their numbers, so the log proves that the numbers decide.
    AddHandler("late", 2);
    AddHandler("early", 1);
    first->BecomeBusy();
    EXPECT_FALSE(system->IsFieldStable());
    EXPECT_EQ(TakeLog(), "unstable(mode false) ");

    first->ComeToRest();
    // The part is quiet, but the frame has not ended, so the field still counts as unstable.
    EXPECT_FALSE(system->IsFieldStable());
    RunFrames();
    EXPECT_TRUE(system->IsFieldStable());
    EXPECT_TRUE(IsModeEnabled());
    EXPECT_EQ(TakeLog(), "early(mode true) late(mode true) ");

    // Busy and at rest again within one frame: the mode goes at once and comes back at the end of the frame.
    first->BecomeBusy();
    EXPECT_FALSE(IsModeEnabled());
    first->ComeToRest();
    RunFrames();
    EXPECT_EQ(TakeLog(), "unstable(mode false) early(mode true) late(mode true) ");
}

TEST_F(FieldStabilizationTest, ARestThatABusinessFollowsInTheSameFrameIsForgotten) {
    first->BecomeBusy();
    second->BecomeBusy();
    first->ComeToRest();
    second->isStable = true;
    // Both parts now report rest, yet the last event was a destabilization, which cancels the
    // check that the first part's rest had asked for. The board stays unstable until another
    // Stabilized event arrives.
    second->Destabilized.Raise();
    RunFrames(3);
    EXPECT_FALSE(system->IsFieldStable());
    second->Stabilized.Raise();
    RunFrames();
    EXPECT_TRUE(system->IsFieldStable());
}

TEST_F(FieldStabilizationTest, APartAddedTwiceIsOneAndLeavesWithOneRemoval) {
    // The fixture has already added this part, so the count stays at 2.
    system->AddDestabilizer(first);
    EXPECT_EQ(system->Destabilizers().Count(), 2);
    first->BecomeBusy();
    system->RemoveDestabilizer(first);
    EXPECT_EQ(system->Destabilizers().Count(), 1);
    // Removing the only busy part brings rest at the end of that frame.
    RunFrames();
    EXPECT_TRUE(system->IsFieldStable());
    // A removed part is no longer listened to, so its unrest changes nothing.
    first->BecomeBusy();
    EXPECT_TRUE(system->IsFieldStable());
}

TEST_F(FieldStabilizationTest, AHandlerThatMakesTheBoardBusyStopsTheOnesAfterIt) {
    AddHandler("first", 1, {this, [this] { second->BecomeBusy(); }});
    AddHandler("second", 2);
    first->BecomeBusy();
    first->ComeToRest();
    RunFrames();
    // The second handler is missing from the log because the board was no longer at rest when its
    // turn came.
    EXPECT_EQ(TakeLog(), "unstable(mode false) first(mode true) unstable(mode false) ");
    EXPECT_FALSE(system->IsFieldStable());

    // The permanent handlers run at the next rest, the first one again making the board busy.
    second->ComeToRest();
    RunFrames();
    EXPECT_EQ(TakeLog(), "first(mode true) unstable(mode false) ");
}

TEST_F(FieldStabilizationTest, WaitingForStabilityEndsAtOnceOnARestingBoardAndElseAfterItsTurn) {
    bool isDoneAtOnce = false;
    first->StartRoutine(WaitThenMark(system, Order(5), &isDoneAtOnce));
    // No frame has run: on a resting board the wait does not suspend, so the routine finishes
    // inside StartRoutine.
    EXPECT_TRUE(isDoneAtOnce);

    // Its turn comes after the earlier handler, which makes the board busy again: the wait goes on.
    bool isSpoiling = true;
    AddHandler("spoiler", 1, [this, &isSpoiling] {
        // The exchange lets this handler spoil one rest only. Without it the board would turn busy
        // at every rest and the wait would never end.
        if (std::exchange(isSpoiling, false)) {
            second->BecomeBusy();
        }
    });
    first->BecomeBusy();
    bool isDoneLater = false;
    // Order 5 comes after the spoiler's 1, so the first rest is already broken when the waiter's
    // turn would come.
    first->StartRoutine(WaitThenMark(system, Order(5), &isDoneLater));
    first->ComeToRest();
    RunFrames(3);
    EXPECT_FALSE(isDoneLater);
    second->ComeToRest();
    RunFrames(2);
    EXPECT_TRUE(isDoneLater);
}

TEST_F(FieldStabilizationTest, TheDebugDumpNamesTheBusyParts) {
    Bind(Spawn(R"({"active": false, "components": [{"type": "CheatPanel"}]})")->GetComponent<CheatPanel>());
    Bind(std::make_shared<ScreenController>());
    Bind(std::make_shared<DebugPropertiesSystem>());
    BindSceneComponents<DebugStatesSystem>();
    const Ref<DebugStatesSystem> debugStates =
        Instantiate<DebugStatesSystem>(R"({"components": [{"type": "DebugStatesSystem"}]})");
    // This system takes the place of the fixture's and is made once the debug states exist, so
    // that they can include it. The parts are made anew because the earlier ones belong to the old
    // system.
    system = Instantiate<FieldStabilizationSystem>(
        R"({"components": [{"type": "FieldStabilizationSystem", "_gameMode": "Controls/Modes#BoardAtRest"}]})");
    first = AddPart("First");
    second = AddPart("Second");
    EXPECT_THAT(debugStates->Dump(), testing::HasSubstr("Stable: True\n"));
    second->BecomeBusy();
    EXPECT_THAT(debugStates->Dump(),
                testing::HasSubstr("Stable: False\n\nDestabilizers:\nSecond (TestBoardPart): busy on purpose\n"));
    // Parts at rest are left out of the list.
    EXPECT_THAT(debugStates->Dump(), testing::Not(testing::HasSubstr("First")));
}

class AnimatorFieldDestabilizerTest : public FieldStabilizationTest {
protected:
    AnimatorFieldDestabilizerTest() {
        // The system must be bound before the destabilizer is made, as nothing here adds the
        // destabilizer by hand.
        Bind(system);
        animated = Instantiate<AnimatorFieldDestabilizer>(R"({"components": [{"type": "AnimatorFieldDestabilizer"}]})");
        RunFrames();
    }

    Ref<AnimatorFieldDestabilizer> animated;
};

TEST_F(AnimatorFieldDestabilizerTest, StaysBusyUntilEveryDestabilizingStateIsLeft) {
    animated->OnDestabilizingStateEntered();
    animated->OnDestabilizingStateEntered();
    // Two states were entered and one left, so one still holds the board busy.
    animated->OnDestabilizingStateExited();
    RunFrames();
    EXPECT_FALSE(system->IsFieldStable());
    animated->OnDestabilizingStateExited();
    RunFrames();
    EXPECT_TRUE(system->IsFieldStable());
}

TEST_F(AnimatorFieldDestabilizerTest, AStateLeftAfterAResetDoesNotLeaveTheBoardBusy) {
    animated->OnDestabilizingStateEntered();
    animated->ResetStabilizationCounter();
    // This exit has no entry left to match after the reset. If the count fell to -1, the next
    // entry would only bring it back to 0 and the part would wrongly seem at rest, which the last
    // check rules out.
    animated->OnDestabilizingStateExited();
    RunFrames();
    EXPECT_TRUE(animated->IsStable());
    EXPECT_TRUE(system->IsFieldStable());
    animated->OnDestabilizingStateEntered();
    EXPECT_FALSE(system->IsFieldStable());
}

TEST_F(FieldStabilizationTest, ASimpleAnimationKeepsTheBoardBusyWhileItPlays) {
    Bind(system);
    const Ref<SimpleAnimation> animation = Instantiate<SimpleAnimation>(R"({"components": [
        {"type": "ClipPlayer"},
        {"type": "SimpleAnimation", "_animationClips": [["Show", {"name": "Show", "tracks": {"scale": [[0, 0], [0.3, 1]]}}]]},
        {"type": "SimpleAnimationFieldDestabilizer"}]})");
    const auto destabilizer = animation->GetComponent<SimpleAnimationFieldDestabilizer>();
    EXPECT_TRUE(system->Destabilizers().Contains(destabilizer));
    RunFrames();
    animation->Play(SimpleAnimationType::Show);
    EXPECT_FALSE(system->IsFieldStable());
    // The clip lasts 0.3 s, so 0.1 s is in the middle of it and the further 0.4 s goes well past
    // its end.
    RunSeconds(0.1);
    EXPECT_FALSE(system->IsFieldStable());
    RunSeconds(0.4);
    EXPECT_TRUE(system->IsFieldStable());

    animation->GetGameObject()->Destroy();
    RunFrames();
    // The destroyed object has removed itself, leaving the fixture's two parts.
    EXPECT_EQ(system->Destabilizers().Count(), 2);
}

}
}
