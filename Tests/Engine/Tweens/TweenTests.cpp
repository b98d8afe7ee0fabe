/*
 * Checks when tweens report values, complete or fall silent, and where followers and path walkers
 * end up. The tests step frames by hand at 60 a second, so expected values follow from counting
 * frames. A Tween handle turns false once its tween has ended.
 */
#include "Engine/Tweens/Tweens.h"
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, ReportsExactlyOneAndThenCompletesOnce) {
    std::vector<float> seen;
    const Tween tween = Tweens::Value(10, 20, 0.05F)
                            .SetEase(Ease::InQuad)
                            .OnValue([&](float value) { seen.push_back(value); })
                            .OnComplete([&] { seen.push_back(-1); });
    // 0.05 seconds is three frames, so progress is 1/3, 2/3 and 1; squared by the ease, the first
    // gives 10 + 10/9 = 11.11. The spare frames would expose a second completion.
    RunFrames(9);
    EXPECT_THAT(seen,
                testing::ElementsAre(testing::FloatNear(11.11F, 0.01F), testing::FloatNear(14.44F, 0.01F), 20, -1));
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, CancellingOrLosingTheOwnerSkipsTheCompletion) {
    int completions = 0;
    const Action<> count = [&] { ++completions; };
    const Ref<GameObject> cancelled = Spawn("{}");
    const Ref<GameObject> destroyed = Spawn("{}");
    Tweens::Move(cancelled, {1, 0, 0}, 0.1F).OnComplete(count);
    Tweens::Scale(destroyed, {2, 2, 2}, 0.1F).OnComplete(count);
    Tween self;
    self = Tweens::DelayedCall(0, count).OnValue([&](float) { self.Cancel(); });
    // The one count that survives, started from inside another call's completion.
    Tweens::DelayedCall(0.1F, [&] { Tweens::DelayedCall(0, count); });
    Tweens::Cancel(cancelled->GetTransform());
    destroyed->Destroy();
    RunSeconds(0.3);
    EXPECT_EQ(completions, 1);

    Tweens::DelayedCall(0, count);
    Tweens::CancelAll();
    RunFrames();
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, FollowsAMovingTargetAndWalksAPathAtItsSpeed) {
    const Ref<Transform> mover = Spawn("{}")->GetTransform();
    const Ref<Transform> target = Spawn("{}")->GetTransform();
    Tweens::Follow(mover, target, 0.1F);
    target->SetPosition({3, 3, 0});
    RunSeconds(0.2);
    EXPECT_EQ(mover->Position(), Vector3(3, 3, 0));

    // It sets off upwards and arrives from the left.
    const BezierPath path(std::array<Vector3, 4>{{{0, 0, 0}, {2, 4, 0}, {0, 2, 0}, {4, 4, 0}}});
    // The speed overrides the 9 seconds: the whole length per second takes 1 second, or 60 frames.
    const Tween tween = Tweens::MoveAlong(mover, path, 9).SetSpeed(path.Length()).OrientToPath();
    RunFrames();
    // The third point steers the start: from the origin towards (0, 2) is 90 degrees.
    EXPECT_NEAR(Math::AngleZ(mover->Rotation()), 90, 4);
    EXPECT_NEAR(glm::length(mover->Position()), path.Length() / 60, 0.01);
    RunFrames(59);
    EXPECT_FALSE(tween);
    EXPECT_EQ(mover->Position(), Vector3(4, 4, 0));
}

}
}
