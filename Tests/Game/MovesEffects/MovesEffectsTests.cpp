/*
 * Drives a limit of ten moves down and up and watches what follows from the moves left: the pitch
 * of the music, an integer parameter of an animator and an event set in content. The moves counter
 * is set directly, without a board. A scripted rule stands for the state of the level, so that a
 * test can win or lose at will, and raising the reward sequence's event silences the few-moves
 * event.
 */
#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/Popups/PopupSystem.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Game/MovesEffects/MovesThresholdEffects.h"
#include "Game/MovesEffects/MusicSpeedController.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/LevelCompletion/ILevelCompletionRule.h"
#include "Match3/LevelCompletion/LevelCompletionSystem.h"
#include "Match3/LevelCompletion/LevelRewardSequence.h"
#include "Match3/Requirements/LimitationsSystem.h"
#include "Match3/Requirements/MovesRequirement.h"
#include "Tests/Game/LevelStandIns.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {

/// Counts the calls that content makes to it.
class FewMovesProbe final : public BaseBehaviour {
public:
    // Hear is registered under its name so that an event in JSON content can refer to it by target
    // and method.
    static void Describe(Type<FewMovesProbe>& type) { type.Is<BaseBehaviour>().Method("Hear", &FewMovesProbe::Hear); }

    void Hear() { ++heard; }

    int heard = 0;
};

KESTRANE_TYPE(FewMovesProbe);

namespace {

// Binds the services around a live LevelCompletionSystem and offers helpers for the moves limit
// and the music. GiveMovesLimit has to run before SpendTo, which uses the limit it stores.
class MovesEffectsTest : public ContextTest {
protected:
    MovesEffectsTest() {
        WriteContent("MovesFx.assets.json", R"({
            "Moves": {"type": "MovesRequirement", "id": "moves.fx", "_requiredTurns": 10, "_rewardBonusPrice": 2},
            "Board": {"type": "GameControlsMode", "id": "moves.fx.board"}})");
        limitations = Bind(Dormant<LimitationsSystem>());
        // The rule already exists here, because its member initialiser runs before the body of the
        // constructor.
        Bind<ILevelCompletionRule>(rule);
        BindNewComponent<GameControlsSystem>();
        BindNewComponent<DataVariablesManager>();
        Bind(Dormant<FieldStabilizationSystem>());
        Bind(Dormant<PopupSystem>());
        rewardSequence = Bind(Dormant<LevelRewardSequence>());
        Bind(Instantiate<LevelCompletionSystem>(
            R"({"components": [{"type": "LevelCompletionSystem", "_controlsMode": "MovesFx#Board"}]})"));
    }

    template <class T>
    static Ref<T> Dormant() {
        // The object is switched off before the component is added, so the component is never on
        // an active object. It can be bound and its events raised without its running as a live
        // system.
        const Ref<GameObject> object = GameObject::Create(ShortTypeName(typeid(T)));
        object->SetActive(false);
        return object->AddComponent<T>();
    }

    /// A limit of 10 moves, of which `spent` are used.
    std::shared_ptr<MovesRequirement::Instance> GiveMovesLimit() {
        moves = std::make_shared<MovesRequirement::Instance>(Assets::Load<MovesRequirement>("MovesFx#Moves"));
        limitations->SetLimitations({moves});
        return moves;
    }

    // The counter holds moves used, not moves left: 6 left sets it to 4, and 10 left sets it back
    // to 0, as if all had been returned.
    void SpendTo(int movesLeft) const { moves->SetCounter(10 - movesLeft); }

    Ref<AudioSource> MakeMusic() {
        return Instantiate<AudioSource>(R"({"components": [{"type": "AudioSource"},
            {"type": "MusicSpeedController", "_movesThreshold": 5, "_transitDuration": 1,
             "_curve": "Linear", "_defaultPitch": 1, "_thresholdPitch": 1.2}]})");
    }

    Ref<LimitationsSystem> limitations;
    std::shared_ptr<ScriptedCompletionRule> rule = std::make_shared<ScriptedCompletionRule>();
    Ref<LevelRewardSequence> rewardSequence;
    std::shared_ptr<MovesRequirement::Instance> moves;
};

TEST_F(MovesEffectsTest, AnyLevelWithoutAMovesLimitLeavesTheMusicAlone) {
    const Ref<AudioSource> music = MakeMusic();
    // The pitch differs from both the default 1 and the threshold 1.2, so a write of either would
    // show.
    music->SetPitch(0.8F);
    RunSeconds(1);
    rule->Enter(LevelCompletionState::Succeeding);
    EXPECT_FLOAT_EQ(music->Pitch(), 0.8F);
}

TEST_F(MovesEffectsTest, TheMusicSpeedsUpOnceAlongItsCurveWhenFewMovesAreLeftAndSlowsWhenMovesAreBought) {
    GiveMovesLimit();
    const Ref<AudioSource> music = MakeMusic();
    const Ref<MusicSpeedController> controller = music->GetComponent<MusicSpeedController>();
    SpendTo(6);
    EXPECT_FLOAT_EQ(music->Pitch(), 1);
    EXPECT_FALSE(controller->IsSpeedingUp());

    // The threshold itself counts as few: 6 left does nothing and 5 left starts the rise.
    SpendTo(5);
    EXPECT_TRUE(controller->IsSpeedingUp());
    RunSeconds(0.5);
    // The pitch goes from 1 to 1.2 in one second, so half a second gives 1 + 0.2 * 0.5 = 1.1.
    EXPECT_NEAR(music->Pitch(), 1.1F, 0.01F) << "halfway along a straight curve";
    SpendTo(4);
    RunSeconds(0.2);
    // At 0.7 seconds in all the pitch is 1 + 0.2 * 0.7 = 1.14. A rise started again from 1 would
    // be at 1.04.
    EXPECT_NEAR(music->Pitch(), 1.14F, 0.01F) << "a second low count does not start over";
    RunSeconds(0.5);
    EXPECT_FALSE(controller->IsSpeedingUp());
    EXPECT_FLOAT_EQ(music->Pitch(), 1.2F);
    SpendTo(3);
    EXPECT_FALSE(controller->IsSpeedingUp()) << "already at the threshold pitch";

    // The return to the default pitch is immediate; no time is run before it is checked.
    SpendTo(10);
    EXPECT_FLOAT_EQ(music->Pitch(), 1);
}

TEST_F(MovesEffectsTest, EndingTheLevelFreezesTheSpeedUpWhereItIs) {
    for (const LevelCompletionState end : {LevelCompletionState::Succeeding, LevelCompletionState::Failed}) {
        SCOPED_TRACE(EnumName(end));
        // The previous pass left the rule in an ended state, and its limit had 2 moves left. Both
        // are renewed so that this pass begins with a running level and a full limit.
        rule->state = LevelCompletionState::NotCompleted;
        GiveMovesLimit();
        const Ref<AudioSource> music = MakeMusic();
        SpendTo(2);
        RunSeconds(0.5);
        rule->Enter(end);
        // A loss is announced once the board is at rest.
        RunFrames(2);
        const float frozen = music->Pitch();
        RunSeconds(1);
        EXPECT_FLOAT_EQ(music->Pitch(), frozen);
        // Half a second of the rise gives about 1.1. The bounds show that the pitch was held
        // midway, neither put back to 1 nor carried on to 1.2.
        EXPECT_GT(frozen, 1.05F);
        EXPECT_LT(frozen, 1.15F);
        // The music of this pass is switched off before the next pass makes its own.
        music->GetGameObject()->SetActive(false);
    }
}

TEST_F(MovesEffectsTest, TheAnimatorHearsTheMovesLeftOnlyWhileTheEffectsAreEnabled) {
    GiveMovesLimit();
    const Ref<MovesThresholdEffects> effects = Instantiate<MovesThresholdEffects>(R"({"components": [
        {"type": "Animator", "_graph": {"parameters": {"Int": ["Left"]}, "layers": {"Base": {"states": {"Idle": {}}}}}},
        {"type": "MovesThresholdEffects", "_animator": ":Animator", "_movesLeftParam": "Left"}]})");
    const Ref<Animator> animator = effects->GetComponent<Animator>();
    effects->Initialize(moves);
    // Initialize passes on the current count at once, without waiting for a change.
    EXPECT_EQ(animator->GetInteger("Left"), 10);
    SpendTo(3);
    EXPECT_EQ(animator->GetInteger("Left"), 3);
    effects->SetEnabled(false);
    SpendTo(2);
    EXPECT_EQ(animator->GetInteger("Left"), 3);
    effects->SetEnabled(true);
    // The change from 3 to 2 was missed while disabled, so enabling has to read the count again
    // and not merely resume listening.
    EXPECT_EQ(animator->GetInteger("Left"), 2);
}

TEST_F(MovesEffectsTest, TheFewMovesEventIsRaisedAtTheSetRewardCountUntilTheRewardSequenceStarts) {
    GiveMovesLimit();
    const Ref<GameObject> holder = Instantiate(R"({"components": [{"type": "FewMovesProbe"},
        {"type": "AudioMovesLimitEventChecker", "_dangerousMovesLimitCount": 2,
         "_fewMovesLeftEvent": [{"target": ":FewMovesProbe", "method": "Hear"}]}]})");
    const Ref<FewMovesProbe> probe = holder->GetComponent<FewMovesProbe>();
    holder->GetComponent<AudioMovesLimitEventChecker>()->Initialize(moves);
    // Two moves left make one bonus reward.
    std::vector<int> heardAt;
    // A reward costs 2 moves and the remainder is dropped: 7 and 6 left make 3 rewards, 5 and 4
    // make 2, and 3 makes 1. The checker is set to 2 rewards, so it is heard at 5 and 4.
    for (const int movesLeft : {7, 6, 5, 4, 3}) {
        SpendTo(movesLeft);
        // Reading and clearing the tally in one step ties each call to the move count that caused
        // it, and leaves 0 for the check after the loop.
        if (std::exchange(probe->heard, 0) > 0) {
            heardAt.push_back(movesLeft);
        }
    }
    EXPECT_EQ(heardAt, (std::vector{5, 4}));

    rewardSequence->Performing.Raise();
    // The same count raised the event in the loop above, so silence here is due to the reward
    // sequence having started.
    SpendTo(5);
    EXPECT_EQ(probe->heard, 0) << "the level has been won";
}

}
}
