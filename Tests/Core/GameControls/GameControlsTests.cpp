/*
 * Checks how enabled modes lock and unlock game controls, and how that reaches scene objects and
 * the current game state. The fixture writes a small asset file in which Board is the parent of
 * Drag and Tap, then listens to the two children, so a vote on Board shows up as changes below it.
 * Modes and contexts are held through disposable handles, and disposing one withdraws its effect.
 * Tests take the list of changes after each step, which also proves that nothing else was reported
 * in between.
 */
#include "Core/Activity/ActivityController.h"
#include "Core/GameControls/GameControlsModeHandler.h"
#include "Core/GameStates/GameStatesAgent.h"
#include "Tests/Support/ContextTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;
using ControlState = GameControl::State;

class GameControlsTest : public ContextTest {
protected:
    GameControlsTest() {
        WriteContent("Controls.assets.json", R"({
            "Board": {"type": "GameControl", "id": "board", "_children": ["#Drag", "#Tap"]},
            "Drag": {"type": "GameControl", "id": "drag"},
            "Tap": {"type": "GameControl", "id": "tap"},
            "Play": {"type": "GameControlsMode", "id": "play", "_controls": [["#Board", "Unlocked"]]},
            "NoTap": {"type": "GameControlsMode", "id": "no-tap", "_controls": [["#Board", "Unlocked"], ["#Tap", "Locked"]]}})");
        _controls = BindNewComponent<GameControlsSystem>();
        for (const std::string name : {"Drag", "Tap"}) {
            // The handler captures the name by value, because it runs long after the loop variable
            // is gone.
            _controls->AddGameControlStateChangeHandler(
                Control(name), [this, name](ControlState state) { _changes.push_back(name + " " + EnumName(state)); });
        }
    }

    static GameControlPtr Control(const std::string& name) { return Assets::Load<GameControl>("Controls#" + name); }
    static GameControlsModePtr Mode(const std::string& name) {
        return Assets::Load<GameControlsMode>("Controls#" + name);
    }
    // Empties the list as it returns it, so each call yields just the changes since the previous
    // one. Tests also call it to discard the changes of their setup.
    std::vector<std::string> TakeChanges() { return std::exchange(_changes, {}); }

    Ref<ActivityController> MakeDragButton(std::string_view hideClip) {
        // Braces are doubled because fmt reads single ones as placeholders. The one single pair
        // takes hideClip as raw JSON, either a clip object or the word null.
        return Instantiate<ActivityController>(fmt::format(R"({{"components": [
            {{"type": "GameControlActivityCondition", "_gameControl": "Controls#Drag"}},
            {{"type": "ActivityController", "_controlSelfObject": true, "_conditions": ["."]}},
            {{"type": "SimpleAnimation", "_animationClips": [["Show", {{"length": 0.1}}], ["Hide", {}]]}},
            {{"type": "ActivityAnimationPresenter", "_activityController": ".", "_animation": "."}}]}})",
                                                           hideClip));
    }

    Ref<GameControlsSystem> _controls;
    std::vector<std::string> _changes;
};

TEST_F(GameControlsTest, VotesReachDescendantsAndOneLockOutweighsAnyUnlocks) {
    const auto play = _controls->EnableMode(Mode("Play"));
    EXPECT_THAT(TakeChanges(), ElementsAre("Drag Unlocked", "Tap Unlocked"));
    const auto first = _controls->EnableMode(Mode("NoTap"));
    const auto second = _controls->EnableMode(Mode("NoTap"));
    first->Dispose();
    // Enabling NoTap a second time and disposing the first handle change nothing, so a single
    // entry appears: one remaining lock still outweighs the unlock from Play.
    EXPECT_THAT(TakeChanges(), ElementsAre("Tap Locked"));
    second->Dispose();
    play->Dispose();
    // Without NoTap the vote of Play unlocks Tap again. Once Play goes too, no votes are left, and
    // a control without votes is locked.
    EXPECT_THAT(TakeChanges(), ElementsAre("Tap Unlocked", "Drag Locked", "Tap Locked"));
}

TEST_F(GameControlsTest, OnlyTheTopContextCounts) {
    std::shared_ptr<ActionDisposable> mode = _controls->EnableMode(Mode("Play"));
    const auto bottom = _controls->ActiveContext();
    TakeChanges();
    const auto lower = _controls->PushContext(std::make_shared<GameControlsContext>("Lower"));
    const auto upper = _controls->PushContext(std::make_shared<GameControlsContext>("Upper"));
    // The bottom context is covered here, so its switch from Play to NoTap is not reported.
    // Disposing the lower context, which is not on top either, is equally silent; the two locks
    // come from pushing an empty context over Play.
    bottom->SwitchMode(mode, Mode("NoTap"));
    lower->Dispose();
    EXPECT_THAT(TakeChanges(), ElementsAre("Drag Locked", "Tap Locked"));
    upper->Dispose();
    // The bottom context counts again, now with NoTap: Drag is unlocked, while Tap was locked
    // under the empty context and stays so.
    EXPECT_THAT(TakeChanges(), ElementsAre("Drag Unlocked"));
}

TEST_F(GameControlsTest, AnOverrideReplacesTheVotesOnAControlAndBelowIt) {
    const auto mode = GameControlsModeOverride::Create(Mode("NoTap"), {{Control("Board"), ControlState::Unlocked}});
    // NoTap votes on both Board and Tap. Overriding Board also drops the vote on Tap, its child,
    // so one key remains.
    EXPECT_THAT(mode->Votes().Keys(), ElementsAre(Control("Board")));
}

TEST_F(GameControlsTest, EnablingAHandlerEndsItsOverrideWithoutLockingInBetween) {
    const auto handler = Instantiate<GameControlsModeHandler>(
        R"({"components": [{"type": "GameControlsModeHandler", "enabled": false, "_mode": "Controls#Play"}]})");
    handler->OverrideMode(Mode("NoTap"));
    TakeChanges();
    handler->SetEnabled(true);
    // Going from NoTap to Play should affect Tap alone. If the override ended before the new mode
    // was enabled, Drag would lose its last unlock for a moment and two more entries would appear.
    EXPECT_THAT(TakeChanges(), ElementsAre("Tap Unlocked"));
    EXPECT_FALSE(_controls->IsModeEnabled(Mode("NoTap")));
}

TEST_F(GameControlsTest, AControlledObjectGoesOffAfterItsHideAnimationOrAtOnceWithoutOne) {
    const Ref<GameObject> animated = MakeDragButton(R"({"length": 0.2})")->GetGameObject();
    const Ref<GameObject> plain = MakeDragButton("null")->GetGameObject();
    // No mode is enabled yet, so Drag is locked and the object starts switched off.
    EXPECT_FALSE(animated->IsActiveSelf());
    const auto mode = _controls->EnableMode(Mode("Play"));
    RunSeconds(0.3);
    EXPECT_TRUE(plain->IsActiveSelf());
    mode->Dispose();
    // The hide clip lasts 0.2 seconds, so the animated object is still active right after the lock
    // and goes off within the next 0.3 seconds. The one without a clip is off at once.
    EXPECT_TRUE(animated->IsActiveSelf());
    EXPECT_FALSE(plain->IsActiveSelf());
    RunSeconds(0.3);
    EXPECT_FALSE(animated->IsActiveSelf());
}

TEST_F(GameControlsTest, TheGameStateIsThatOfTheNewestAgent) {
    const auto states = BindNewComponent<GameStatesSystem>();
    EXPECT_FALSE(states->CurrentState());
    Instantiate(R"({"components": [{"type": "GameStatesAgent", "_state": "Location"}]})");
    const auto level = Instantiate(R"({"components": [{"type": "GameStatesAgent", "_state": "Match3"}]})");
    EXPECT_EQ(states->CurrentState(), GameStatesSystem::States::Match3);
    GetInstantiator().DisposeGameObject(level);
    // Disposing the newer agent brings back the state of the older one, which is still in the
    // scene.
    EXPECT_EQ(states->CurrentState(), GameStatesSystem::States::Location);
}

}
}
