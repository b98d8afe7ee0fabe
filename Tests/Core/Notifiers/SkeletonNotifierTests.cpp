/*
 * Plays a half second animation on a skeleton and checks when one notifier calls its waiters and
 * when another reports the skeleton at rest.
 */
#include "Core/Notifiers/SkeletonAnimationsFinishNotifier.h"
#include "Core/Notifiers/StaticAnimationStateNotifier.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

struct SkeletonHost final : Object, StaticAnimationStateNotifier::IHost {
    Ref<Skeleton> AnimationStateComponent() const override { return skeleton; }
    bool IsValid() const override { return true; }

    Ref<Skeleton> skeleton;
};

class SkeletonNotifierTest : public ContextTest {
protected:
    Ref<Skeleton> _skeleton = Instantiate<Skeleton>(R"({"components": [{"type": "SkeletonAnimationsFinishNotifier"},
        {"type": "SkeletonAnimation", "_data": {"animations": {"wave": {"length": 0.5}}}}]})");
};

TEST_F(SkeletonNotifierTest, WaitersAreCalledTogetherAtTheEndOfTheCurrentLoop) {
    const auto notifier = _skeleton->GetComponent<SkeletonAnimationsFinishNotifier>();
    int calls = 0;
    // No animation is playing, so the callback runs before the call returns.
    notifier->WaitForAnimationsFinish([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    _skeleton->GetState().SetAnimation(0, "wave", true);
    notifier->WaitForAnimationsFinish([&] { ++calls; });
    notifier->WaitForAnimationsFinish([&] { ++calls; });
    // The loop ends at 0.5 seconds, so nothing more is called at 0.4. The next second passes
    // further loop ends, yet each waiter is called just once.
    RunSeconds(0.4);
    EXPECT_EQ(calls, 1);
    RunSeconds(1);
    EXPECT_EQ(calls, 3);
}

TEST_F(SkeletonNotifierTest, ASkeletonRestsAfterAnAnimationButNeverInALoop) {
    SkeletonHost host;
    host.skeleton = _skeleton;
    StaticAnimationStateNotifier notifier;
    notifier.Initialize(&host);
    EXPECT_TRUE(notifier.IsStatic());
    for (const bool isLooping : {false, true}) {
        _skeleton->GetState().SetAnimation(0, "wave", isLooping);
        EXPECT_FALSE(notifier.IsStatic());
        // 0.7 seconds is past the end of the 0.5 second animation: played once it is at rest,
        // looped it is still moving.
        RunSeconds(0.7);
        EXPECT_EQ(notifier.IsStatic(), !isLooping);
    }
}

}
}
