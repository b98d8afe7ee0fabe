/*
 * Runs three kinds of animation player, driven by clips, an animator and a skeleton, through the
 * one ISimpleAnimationPlayer interface. The fixture turns the player's events into a short text
 * that tests compare whole, so order and count are checked together. In it +Show is a start, 1 an
 * update at full ratio, -Show a stop and =Show a finish. A stop reported while the player still
 * counts as playing is written ~Show.
 */
#include "Core/SimpleAnimations/SimpleAnimation.h"
#include "Engine/Skeletons/Skeleton.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

using enum SimpleAnimationType;

class SimpleAnimationTest : public ContextTest {
protected:
    // Show moves x from 0 to 5 in 0.1 seconds, Hide has no length, and Idle lasts 0.2 seconds
    // without moving anything.
    static constexpr const char* Clips = R"({"type": "SimpleAnimation", "_animationClips": [
        ["Show", {"tracks": {"x": [[0, 0], [0.1, 5]]}}], ["Hide", {}], ["Idle", {"length": 0.2}]]})";

    void Make(const std::string& components) {
        object = Instantiate(R"({"children": [{"name": "Child"}], "components": [)" + components + "]}");
        player = object->GetComponent<ISimpleAnimationPlayer>();
        // Listening begins after Instantiate, so a play started while the object is being enabled
        // leaves no start mark.
        player->AnimationStarted += [this](SimpleAnimationType type) { _events += " +" + EnumName(type); };
        // The comparison is exact: an update just short of 1 leaves no mark.
        player->AnimationUpdated += [this](SimpleAnimationType, float ratio) { _events += ratio == 1 ? " 1" : ""; };
        player->AnimationStopped +=
            [this](SimpleAnimationType type) { _events += (player->IsPlaying() ? " ~" : " -") + EnumName(type); };
        player->AnimationFinished +=
            [this](ISimpleAnimationPlayer&, SimpleAnimationType type) { _events += " =" + EnumName(type); };
    }

    std::string TakeEvents() { return std::exchange(_events, ""); }

    Ref<GameObject> object;
    Ref<ISimpleAnimationPlayer> player;

private:
    std::string _events;
};

TEST_F(SimpleAnimationTest, APlayIsAlwaysReportedAsStoppedButOnlyFinishesAtItsEndOrWhenSkipped) {
    Make(Clips);
    // With nothing playing, a skip reports nothing, so the text below begins with the start of
    // Show.
    player->Skip();
    player->Play(Show);
    RunSeconds(0.2);
    EXPECT_EQ(TakeEvents(), " +Show 1 -Show =Show");
    EXPECT_EQ(object->GetTransform()->Position().x, 5);

    player->Play(Show);
    // Interrupting Show gives it a stop but no finish.
    player->Play(Hide);
    EXPECT_TRUE(player->IsPlaying()) << "even a clip without length lasts a frame";
    RunFrames();
    EXPECT_EQ(TakeEvents(), " +Show -Show +Hide 1 -Hide =Hide");

    player->Play(Idle);
    player->Skip();
    RunFrames();
    player->Play(Show);
    // Deactivation stops the play without finishing it, and the refused play after it adds no
    // events.
    object->SetActive(false);
    EXPECT_FALSE(player->Play(Show));
    EXPECT_EQ(TakeEvents(), " +Idle -Idle =Idle +Show -Show");
}

TEST_F(SimpleAnimationTest, ARefusedClipStopsAndFinishesInsideItsPlay) {
    Make(Clips);
    object->GetComponent<ClipPlayer>()->SetEnabled(false);
    EXPECT_TRUE(player->Play(Show));
    // No frame has run yet, so all three events came from inside Play.
    EXPECT_EQ(TakeEvents(), " +Show -Show =Show");
}

TEST_F(SimpleAnimationTest, APlayBegunByAListenerOfAnotherPlaysStartTakesItsPlace) {
    Make(Clips);
    // Added after the fixture's own listener, so +Show is written before Idle takes over.
    player->AnimationStarted += [this](SimpleAnimationType type) {
        if (type == Show) {
            player->Play(Idle);
        }
    };
    player->Play(Show);
    RunSeconds(0.3);
    EXPECT_EQ(TakeEvents(), " +Show -Show +Idle 1 -Idle =Idle");
    EXPECT_EQ(object->GetTransform()->Position().x, 0) << "the show's clip never played";
}

TEST_F(SimpleAnimationTest, ARoutineCanWaitForAPlay) {
    Make(Clips);
    const Ref<SimpleAnimation> animation = player.As<SimpleAnimation>();
    const RoutineHandle wait = animation->StartRoutine(animation->GetPlayEnumerator(Idle));
    // Idle lasts 0.2 seconds: the routine still waits at 0.15 and is over by 0.25.
    RunSeconds(0.15);
    EXPECT_TRUE(wait);
    RunSeconds(0.1);
    EXPECT_FALSE(wait);
}

TEST_F(SimpleAnimationTest, CompanionsShowOnEnablingChainTheIdleAndSwitchObjectsOnce) {
    Make(
        std::string(R"({"type": "PlayAnimationOnEnable"}, {"type": "PlayIdleAfterShowAnimation"}, )") + Clips +
        R"(, {"type": "ActivitySetterBySimpleAnimationFinished", "_simpleAnimationComponent": ".", "_targetObjects": ["./Child"]})");
    const Ref<GameObject> child = object->GetTransform()->GetChild(0)->GetGameObject();
    RunSeconds(1);
    // Show starts during instantiation, before the fixture listens, hence no +Show. Idle begins
    // while the end of Show is still being reported, so +Idle lands before the fixture hears
    // =Show.
    EXPECT_EQ(TakeEvents(), " 1 -Show +Idle =Show 1 -Idle =Idle");
    EXPECT_FALSE(child->IsActiveSelf());
    // The first finish switched the child off. Turned on by hand, it stays on through the next
    // plays, because the switch works once.
    child->SetActive(true);
    player->Play(Show);
    RunSeconds(1);
    EXPECT_TRUE(child->IsActiveSelf());
}

TEST_F(SimpleAnimationTest, AnAnimatorsPlayEndsWhenItsTargetStateIsEntered) {
    Make(R"({"type": "SimpleAnimator"}, {"type": "Animator", "_graph": {
        "parameters": {"Bool": ["IsVisible"], "Trigger": ["IsVisibilityChanged"]},
        "layers": {"Base": {"behaviours": ["AnimatorStateEnterNotifier"],
            "any": {"IsVisibilityChanged & IsVisible": "Showing", "IsVisibilityChanged": "Hidden"},
            "states": {"Hidden": {}, "Showing": {"length": 0.1, "next": "Shown"}, "Shown": {}}}}}})");
    player->Play(Show);
    // Repeating the play that is under way adds neither a stop nor a second start.
    player->Play(Show);
    RunSeconds(0.2);
    EXPECT_EQ(TakeEvents(), " +Show 1 -Show =Show");

    player->Play(Show);
    player->Play(Hide);
    RunFrames();
    // Here the player still counts as playing when it reports the interrupted Show, hence the ~
    // that the clip player doesn't give. Hidden is entered without any length to wait for, so Hide
    // ends within these frames.
    EXPECT_EQ(TakeEvents(), " +Show ~Show +Hide 1 -Hide =Hide");
    EXPECT_FALSE(player->Play(Idle));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Animation type 'Idle' is not supported by SimpleAnimator"));
}

TEST_F(SimpleAnimationTest, ASkeletonsPlayFinishesOnceEvenWithoutLength) {
    Make(R"({"type": "SimpleSkeletonAnimationPlayer", "_showAnimation": "in", "_hideAnimation": "out"},
            {"type": "SkeletonGraphic", "_data": {"animations": {"in": {"length": 0.11}, "out": {}}}})");
    player->Play(Show);
    RunSeconds(1);
    player->Play(Hide);
    RunSeconds(1);
    // No update of Show landed on exactly 1, so it has no such mark, while Hide without length
    // reports the full ratio at once.
    EXPECT_EQ(TakeEvents(), " +Show -Show =Show +Hide 1 -Hide =Hide");
}

}
}
