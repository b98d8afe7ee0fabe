/*
 * Plays curves, clips and state graphs written as JSON and checks the pose, fields and notes they
 * leave after a number of frames, 60 to the second. Clip events and state callbacks write to the
 * probe's one list, so it shows their order. Make, or MakeAnimator through it, spawns the object
 * and fills the fixture's references, so it comes before any use of them.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/Gradient.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimatedProbe final : public Component {
public:
    static void Describe(Type<AnimatedProbe>& type) {
        type.Is<Component>()
            .Field("curve", &AnimatedProbe::curve)
            .Field("gradient", &AnimatedProbe::gradient)
            .Field("level", &AnimatedProbe::level)
            .Method("Note", &AnimatedProbe::Note);
    }

    void Note(const std::string& text) {
        notes.push_back(text);
        // Destroys the object from inside a state callback. This component goes with it, so no
        // member may be touched afterwards.
        if (text == "-Doomed") {
            GetGameObject()->DestroyImmediate();
        }
    }

    AnimationCurve curve;
    Gradient gradient;
    float level = 0;
    std::vector<std::string> notes;
};
KESTRANE_TYPE(AnimatedProbe);

class NoteStates final : public StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& /*info*/, int layer) override {
        animator.GetComponent<AnimatedProbe>()->Note("+" + animator.CurrentStateName(layer));
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& /*info*/, int layer) override {
        // On exit the animator still gives the name of the state being left, so a change reads
        // "-Idle", "+Hurt".
        animator.GetComponent<AnimatedProbe>()->Note("-" + animator.CurrentStateName(layer));
    }
};
KESTRANE_TYPE(NoteStates, StateBehaviour);

class AnimationTest : public EngineTest {
protected:
    void Make(const std::string& component) {
        object = Spawn(R"({"components": [{"type": "AnimatedProbe"}, )" + component +
                       R"(], "children": [{"name": "Icon", "components": [{"type": "SpriteRenderer"}]}]})");
        probe = object->GetComponent<AnimatedProbe>();
        animator = object->GetComponent<Animator>();
    }

    // Takes the inner text of the Base layer, without its outer braces, since it is joined on
    // after the behaviours entry that has state changes noted.
    void MakeAnimator(const std::string& layer) {
        Make(
            R"({"type": "Animator", "_graph": {"parameters": {"Trigger": ["Hit"], "Bool": ["Up"], "Int": ["Health"], "Float": ["At"]},
                 "layers": {"Base": {"behaviours": ["NoteStates"], )" +
            layer + "}}}}");
    }

    Ref<GameObject> object;
    Ref<AnimatedProbe> probe;
    Ref<Animator> animator;
};

TEST_F(AnimationTest, EasesRunFromZeroToOneWithoutJumps) {
    // Value 0 is left out. The loop relies on Spring being the last ease; one added after it would
    // not be tested.
    for (int number = 1; number <= static_cast<int>(Ease::Spring); ++number) {
        const auto ease = static_cast<Ease>(number);
        SCOPED_TRACE(EnumName(ease));
        EXPECT_NEAR(ApplyEase(ease, 0), 0, 1e-5);
        EXPECT_NEAR(ApplyEase(ease, 1), 1, 1e-5);
        for (float step = 0; step < 1000; ++step) {
            ASSERT_NEAR(ApplyEase(ease, step / 1000), ApplyEase(ease, (step + 1) / 1000), 0.05);
        }
    }
    // Eases are taken by number, so a new order of the enum fails here: 1 - 0.5 * 0.5 = 0.75, then
    // 0.5 squared and 0.5 cubed.
    EXPECT_EQ(ApplyEase(static_cast<Ease>(2), 0.5F), 0.75F);
    EXPECT_EQ(ApplyEase(static_cast<Ease>(3), 0.5F), 0.25F);
    EXPECT_EQ(ApplyEase(static_cast<Ease>(5), 0.5F), 0.125F);
    EXPECT_GT(ApplyEase(static_cast<Ease>(27), 0.6F), 1.05F);
}

TEST_F(AnimationTest, WrittenCurvesAreSmoothUnlessAKeyNamesItsEase) {
    probe =
        Spawn(
            R"({"components": [{"type": "AnimatedProbe", "curve": [[0, 0], [1, 1], [2, 2], [3, 0, "Linear"], [4, 5, "Step"]],
                      "gradient": [[0, "#000000"], [1, "#FF000000"]]}]})")
            ->GetComponent<AnimatedProbe>();
    // Outside the keys the end values hold. At 0.5 the slopes are 0 at the first key and 1 at the
    // second, the mean slope around it, which gives 0.5 + (0 - 1) / 8 = 0.375. A named ease shapes
    // the stretch leading up to its key: Linear gives 1.5 at 2.25, and Step keeps 0 until time 4.
    for (const auto& [time, value] :
         {std::pair{-1.0F, 0.0F}, {0.5F, 0.375F}, {2.25F, 1.5F}, {3.9F, 0.0F}, {9.0F, 5.0F}}) {
        EXPECT_FLOAT_EQ(probe->curve.Evaluate(time), value) << time;
    }
    EXPECT_EQ(probe->gradient.Evaluate(0.25F), (Color{0.25F, 0, 0, 0.75F}));

    const AnimationCurve weighted({{.outWeight = 1, .weightedMode = WeightedMode::Out}, {.time = 1, .value = 1}});
    // The handles lie at times 1 and 1 - 1/3, with values 0 and 1. Halfway along the curve the
    // time is 0.375 + 0.25 + 0.125 = 0.75 and the value 0.375 + 0.125 = 0.5.
    EXPECT_NEAR(weighted.Evaluate(0.75F), 0.5F, 1e-4);
}

TEST_F(AnimationTest, AClipDrivesFieldsAndActivityAndRaisesEachEventOnceALoop) {
    Make(R"({"type": "ClipPlayer", "_playOnEnable": true, "_clip": {"loop": true, "tracks": {
        "AnimatedProbe.level": [[0, 2], [1, 4, "Linear"]], "scale": [[0, 0], [1, [2, 4], "Linear"]], "Icon:color": "#FF0000",
        "Icon:sprite": "Art/Board/ChipRed", "Icon:active": [[0, true], [0.4, false]]},
        "events": [[0, "Note", "start"], [1, "Note", "end"]]}})");
    EXPECT_EQ(probe->level, 2);
    RunFrames(30);
    EXPECT_NEAR(probe->level, 3, 1e-4);
    EXPECT_NEAR(glm::distance(object->GetTransform()->TransformPoint({1, 1, 1}), {1, 2, 1}), 0, 1e-4);
    // The icon went inactive at 0.4 s, so a search that skips inactive objects would miss it.
    const Ref<SpriteRenderer> icon = object->GetComponentInChildren<SpriteRenderer>(Inactive::Include);
    EXPECT_EQ(icon->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Required(icon->GetSprite()).Name(), "ChipRed");
    EXPECT_FALSE(icon->GetGameObject()->IsActiveSelf());
    RunFrames(40);
    // 70 frames reach 1.17 s. Passing the loop's end raises the event at 1 and then the one at 0
    // again, each once.
    EXPECT_THAT(probe->notes, ElementsAre("start", "end", "start"));
    EXPECT_TRUE(icon->GetGameObject()->IsActiveSelf());
}

TEST_F(AnimationTest, AQueuedClipFollowsAndMissingTargetsAreReported) {
    Make(R"({"type": "ClipPlayer", "_clips": [{"name": "A", "length": 0.1, "tracks": {"Gone:x": 1}},
                                             {"name": "B", "tracks": {"x": [[0, 0], [0.1, 7]]}, "events": [[0, "Nobody"]]}]})");
    const Ref<ClipPlayer> player = object->GetComponent<ClipPlayer>();
    EXPECT_FALSE(player->Play("C"));
    EXPECT_TRUE(player->Play("A"));
    player->PlayQueued("B");
    RunSeconds(0.3);
    EXPECT_FALSE(player->IsPlaying());
    // A and B take 0.1 s each; B does not loop, and its last value stays.
    EXPECT_EQ(object->GetTransform()->Position().x, 7);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no object 'Gone'"), HasSubstr("'Nobody'")));
}

TEST_F(AnimationTest, WrongClipsAndGraphsAreRefusedAtLoad) {
    // Each fragment has one mistake, paired with part of the message it must cause; the error is
    // thrown while the object is being made.
    for (const auto& [layer, message] : std::initializer_list<std::pair<const char*, const char*>>{
             {R"("states": {"A": {"next": "B"}})", "no state 'B'"},
             {R"("states": {"A": {"on": {"Down": "A"}}})", "no parameter 'Down'"},
             {R"("states": {"A": {"on": {"Health<x": "A"}}})", "not a number"},
             {R"("states": {"A": {"tracks": {"sise": 1}}})", "neither a shorthand"},
             {R"("states": {"A": {"tracks": {"x": [[1, 0], [0, 1]]}}})", "order of time"},
             {R"("states": {"A": {"nxt": "A"}})", "no such field"}}) {
        const std::string text = layer;
        EXPECT_THAT([&] { MakeAnimator(text); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

TEST_F(AnimationTest, ATriggerSetBeforeTheFirstFrameRunsAStateToItsEndAndThePoseComesBack) {
    MakeAnimator(R"("states": {"Idle": {"on": {"Hit": "Hurt"}},
        "Hurt": {"tracks": {"scale": [[0, 3], [0.2, 2]]}, "events": [[0.2, "Note", "last"]], "next": "Squash"},
        "Squash": {"tracks": {"scaleY": 5}, "length": 0.1, "next": "Idle"}})");
    animator->SetTrigger("Hit");
    RunFrames();
    EXPECT_TRUE(animator->CurrentState().IsName("Base.Hurt"));
    EXPECT_FALSE(animator->GetBool("Hit"));
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(3, 3, 1));
    RunSeconds(0.25);
    // Hurt ended at 0.2 s. Squash sets only y, so x goes back to its 1 instead of staying at 2.
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(1, 5, 1));
    RunSeconds(0.2);
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(1, 1, 1));
    EXPECT_THAT(probe->notes, ElementsAre("+Idle", "-Idle", "+Hurt", "last", "-Hurt", "+Squash", "-Squash", "+Idle"));
}

TEST_F(AnimationTest, OnlyATriggerReentersAStateFromAnywhere) {
    MakeAnimator(R"("any": {"Up & Health >= 2": "High", "Hit": "High"}, "states": {"Low": {}, "High": {}})");
    animator->SetBool("Up", true);
    RunFrames(3);
    EXPECT_EQ(animator->CurrentStateName(), "Low");
    animator->SetInteger("Health", 2);
    RunFrames(5);
    animator->SetTrigger("Hit");
    RunFrames(5);
    // The condition on Up and Health stays true in High without entering it again; the second
    // "+High" comes from the trigger.
    EXPECT_THAT(probe->notes, ElementsAre("+Low", "-Low", "+High", "-High", "+High"));
}

TEST_F(AnimationTest, ATransitionBlendsAndAParameterCanStandInForTheClock) {
    MakeAnimator(R"("fade": 0.5, "states": {"A": {"tracks": {"x": 4}, "on": {"Up": "B"}},
                                           "B": {"tracks": {"x": [[0, 0], [2, 10, "Linear"]]}, "time": "At"}})");
    animator->SetBool("Up", true);
    RunFrames(16);
    // The first frame begins the fade and 15 more make 0.25 of its 0.5 s, so 4 and 0 are mixed
    // half and half. B stays at 0 because At is 0.
    EXPECT_NEAR(object->GetTransform()->Position().x, 2, 1e-3);
    EXPECT_EQ(animator->CurrentTransition(0).value().nextClipName, "B");
    RunSeconds(3);
    animator->SetFloat("At", 0.5F);
    RunFrames();
    // At is a share of the length: 0.5 of 2 s is 1 s, where x is 5. The clock, run for 3 s, would
    // have given 10.
    EXPECT_EQ(object->GetTransform()->Position().x, 5);
    EXPECT_FALSE(animator->CurrentTransition(0));
}

TEST_F(AnimationTest, DisablingPausesAnAnimatorAndDeactivatingRestartsIt) {
    MakeAnimator(R"("states": {"A": {"on": {"Up": "B"}}, "B": {"tracks": {"x": [[0, 0], [1, 1]]}}})");
    animator->SetBool("Up", true);
    RunFrames(121);
    // One frame enters B, and 120 more are 2 s of a 1 s state.
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 2, 1e-3) << "its clock runs on while it rests";
    animator->SetEnabled(false);
    RunSeconds(1);
    animator->SetEnabled(true);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 2, 1e-3);

    object->SetActive(false);
    EXPECT_EQ(animator->CurrentStateName(), "B");
    object->SetActive(true);
    RunFrames(2);
    // Up must have been cleared too, or A would have moved on to B in these two frames.
    EXPECT_EQ(animator->CurrentStateName(), "A");
    EXPECT_EQ(object->GetTransform()->Position().x, 0);
}

TEST_F(AnimationTest, LeavingAStateMayDestroyTheAnimator) {
    MakeAnimator(R"("states": {"Doomed": {"length": 0.1, "next": "After"}, "After": {"tracks": {"x": 1}}})");
    // The object is destroyed within the exit callback at 0.1 s; the later frames must run without
    // the animator going on to After.
    RunSeconds(0.3);
    EXPECT_FALSE(object);
}

}
}
