/*
 * Checks the events, mixing, skins and tint of a skeletal animation on a single bone. The fixture
 * spawns a skeleton from JSON with two animations, "wave" and "nod", and one skin. Tests drive its
 * state, let time pass, and then read the arm's transform and sprite renderer.
 */
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Skeletons/Skeleton.h"
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

class SkeletonTest : public EngineTest {
protected:
    Ref<Skeleton> skeleton = Spawn(R"({"components": [{"type": "SkeletonAnimation", "_defaultMix": 0.2, "_data": {
        "animations": {"wave": {"tracks": {"Arm:x": 4, "Arm:color": [0.5, 1, 1, 1]}, "length": 0.5, "events": [[0.25, "peak"]]}, "nod": {"tracks": {"Arm:y": 2}, "length": 0.5}},
        "skins": {"red": {"tracks": {"Arm:sprite": "Art/Board/ChipRed"}}}}}],
        "children": [{"name": "Arm", "components": [{"type": "SpriteRenderer"}]}]})")
                                 ->GetComponent<Skeleton>();
    Ref<Transform> arm = skeleton->FindBone("Arm");
};

TEST_F(SkeletonTest, ReportsTheLifeOfItsEntriesButNoCompletionOfTheEmptyOne) {
    std::string log;
    SkeletonState& state = skeleton->GetState();
    state.Start += [&](TrackEntry& entry) { log += " +" + entry.AnimationName(); };
    state.Complete += [&](TrackEntry& entry) { log += " =" + entry.AnimationName(); };
    state.End += [&](TrackEntry& entry) { log += " -" + entry.AnimationName(); };
    state.UserEvent += [&](TrackEntry&, const std::string& name) { log += " " + name; };

    // Interrupt is subscribed on this one entry, so only "wave" can write "!".
    state.SetAnimation(0, "wave", true)->Interrupt += [&](TrackEntry&) { log += " !"; };
    RunSeconds(0.6);
    state.AddAnimation(0, "nod", false);
    RunSeconds(2);
    state.SetEmptyAnimation(0, 0);
    RunSeconds(1);
    // The queued "nod" waits for the running loop to finish, hence the second peak and completion.
    // "wave" ends only after the mix into "nod". The empty entry shows as a bare "+" and has no
    // "=".
    EXPECT_EQ(log, " +wave peak =wave peak =wave ! +nod -wave =nod + -nod");
    EXPECT_EQ(arm->Position(), Vector3(0));
    EXPECT_THROW(state.SetAnimation(0, "jump", false), ArgumentError);
}

TEST_F(SkeletonTest, MixesAnimationsAndWearsSkinsAndATint) {
    const Ref<SpriteRenderer> slot = arm->GetComponent<SpriteRenderer>();
    skeleton->SetColor({1, 0, 0, 0.5F});
    skeleton->SetInitialSkinName("red");
    skeleton->GetState().SetAnimation(0, "wave", true);
    RunFrames(5);
    // The tint multiplies the track's colour: (1, 0, 0, 0.5) times (0.5, 1, 1, 1).
    EXPECT_EQ(slot->GetColor(), (Color{0.5F, 0, 0, 0.5F}));
    EXPECT_EQ(Required(slot->GetSprite()).Name(), "ChipRed");

    skeleton->GetState().SetAnimation(0, "nod", false);
    RunFrames(6);
    // Six frames are 0.1 seconds, half of the 0.2 second mix, so the arm is halfway between wave's
    // (4, 0) and nod's (0, 2).
    EXPECT_NEAR(glm::distance(arm->Position(), {2, 1, 0}), 0, 1e-3);
    RunSeconds(1);
    skeleton->SetColor(Color::White());
    // "nod" has no colour track, so nothing of wave's colour may remain. The new tint shows
    // without another frame.
    EXPECT_EQ(slot->GetColor(), Color::White());
}

}
}
