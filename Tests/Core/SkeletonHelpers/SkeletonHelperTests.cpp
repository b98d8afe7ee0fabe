/*
 * Tests the components that drive a skeleton from outside: an idle rotation, a mirror of an
 * animator's states and a freezer for graphics at rest. The fixture builds a skeleton with the
 * helpers on the same object and writes down the name of each animation that starts, which the
 * first two tests compare with the expected sequence.
 */
#include "Core/SkeletonHelpers/AnimatorToSkeletonController.h"
#include "Core/SkeletonHelpers/SkeletonIdleAnimationHandler.h"
#include "Core/SkeletonHelpers/StaticSkeletonSavers.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

class SkeletonHelperTest : public ContextTest {
protected:
    template <class T>
    Ref<T> Make(const std::string& helpers, const std::string& type = "SkeletonAnimation") {
        // Held follows the bone Hand, so the Hand:x track of runFast can be seen in the position
        // of Held. That animation also fires "step" at 0.5 seconds.
        skeleton = Instantiate<Skeleton>(
            R"({"children": [{"name": "Hand"}, {"name": "Held", "components": [
                {"type": "SkeletonBoneFollower", "_skeletonProvider": "..", "_targetBoneName": "Hand"}]}],
            "components": [{"type": ")" +
            type + R"(", "_data": {"animations": {"idle": {"length": 0.1}, "a": {"length": 0.1}, "b": {"length": 0.1},
                "run": {"length": 1}, "runFast": {"length": 1, "tracks": {"Hand:x": 3}, "events": [[0.5, "step"]]}}}}, )" +
            helpers + "]}");
        // Added after Instantiate, so animations started during instantiation are not in the text.
        skeleton->GetState().Start += [this](TrackEntry& entry) { played += " " + entry.AnimationName(); };
        return skeleton->GetComponent<T>();
    }

    Ref<Skeleton> skeleton;
    std::string played;
};

TEST_F(SkeletonHelperTest, EveryExtraHasItsTurnBetweenIdlesUntilTheHandlerIsStopped) {
    const auto handler = Make<SkeletonIdleAnimationHandler>(
        R"({"type": "SkeletonIdleAnimationHandler", "_idle": "idle", "_additional": ["a", "b"]})");
    RunSeconds(1);
    // A round is idle and then both extras. Either order of the extras will do, but the second
    // round has to repeat the first. At 0.1 seconds each, one second has room for more than these
    // six starts.
    EXPECT_THAT(played,
                testing::AnyOf(testing::StartsWith(" idle a b idle a b"), testing::StartsWith(" idle b a idle b a")));

    // Stops the handler in the middle of an extra, where the next animation would otherwise be due
    // within 0.1 seconds.
    ASSERT_TRUE(RunUntil([this] { return skeleton->AnimationName() == "a"; }));
    handler->StopAnimation();
    played.clear();
    RunSeconds(1);
    EXPECT_EQ(played, "");
}

TEST_F(SkeletonHelperTest, TheSkeletonMirrorsTheAnimatorAndSwitchesVariantsWithoutAJump) {
    const auto controller =
        Make<AnimatorToSkeletonController>(R"({"type": "AnimatorToSkeletonController", "_defaultAnimation": "idle"},
        {"type": "SkeletonEventsTrigger", "_events": [{"_skeletonEventName": "step", "_occuredCallback": [{"target": "./Held", "method": "SetActive", "argument": false}]}]},
        {"type": "Animator", "_graph": {"layers": {"Base": {"behaviours": ["AnimatorStateEnterNotifier"],
            "states": {"a": {"next": "run"}, "run": {"length": 1, "next": "unknown"}, "unknown": {}}}}}})");
    RunFrames(13);
    const float time = skeleton->GetState().Current(0)->TrackTime();
    // The suffix is added to the state's name, so run becomes runFast. The track time has to carry
    // over exactly.
    controller->SetAnimationSuffix("Fast");
    EXPECT_EQ(skeleton->GetState().Current(0)->TrackTime(), time);
    // Takes the track past the event at 0.5 seconds but not past the end of the one-second state.
    // The event's callback switches Held off.
    RunSeconds(0.5);
    EXPECT_EQ(skeleton->FindBone("Held")->Position().x, 3);
    EXPECT_FALSE(skeleton->FindBone("Held")->GetGameObject()->IsActiveSelf());
    controller->SetAnimationSuffix("");
    RunSeconds(1);
    // The state "unknown" has no animation of that name, so the default idle plays.
    EXPECT_EQ(played, " run runFast run idle");
}

TEST_F(SkeletonHelperTest, AGraphicIsFrozenOnlyAtRest) {
    Make<SkeletonGraphicStaticFreezer>(R"({"type": "SkeletonGraphicStaticFreezer"})", "SkeletonGraphic");
    EXPECT_TRUE(skeleton->IsFrozen());
    // Not looped, so it ends after 0.1 seconds and the graphic comes to rest again.
    skeleton->GetState().SetAnimation(0, "a", false);
    EXPECT_FALSE(skeleton->IsFrozen());
    RunSeconds(0.2);
    EXPECT_TRUE(skeleton->IsFrozen());
}

}
}
