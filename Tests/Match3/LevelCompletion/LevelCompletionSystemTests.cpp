/*
 * Drives the level completion system with a scripted rule and compares the events it raises with
 * an expected text. Each case is a list of words that Do turns into rule states, frames or calls,
 * while handlers append to one shared log, so the order of events is checked along with the
 * events. Prepare has to run before the steps of a case and DisposeContext after them: bindings
 * are made anew for each case, but the rule object and the log are kept. Marks in the log separate
 * what happened at once from what needed a frame.
 */
#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/GameControls/GameControlsMode.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/Invocation/IDeferredInvocationHandle.h"
#include "Core/Popups/PopupSystem.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/LevelCompletion/ILevelCompletionRule.h"
#include "Match3/LevelCompletion/LevelCompletionSystem.h"
#include "Tests/Support/ContextTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

using namespace Match3::Runtime;

/// A completion rule that enters whatever state the test names, and writes down when it is stopped.
class NamedStateRule final : public Object, public ILevelCompletionRule {
public:
    LevelCompletionState GetState() const override { return state; }
    bool IsStable() const override { return true; }
    void Deactivate() override { *log += "deactivated "; }

    void Enter(LevelCompletionState next) {
        // The state is stored before the event goes out, so a listener that calls GetState reads
        // the same state it was handed.
        state = next;
        LevelCompletionStateChanged.Raise(next);
    }

    LevelCompletionState state = LevelCompletionState::NotCompleted;
    // Borrowed from the fixture, which sets it in its constructor; Deactivate writes through it
    // without a check.
    std::string* log = nullptr;
};

/// The completion system of a level without a reward sequence, on a board at rest with no popup, which writes its
/// events down.
class LevelCompletionSystemTest : public ContextTest {
protected:
    LevelCompletionSystemTest() {
        WriteContent("Test/Ending.assets.json", R"({"Mode": {"type": "GameControlsMode", "id": "test.ending.mode"}})");
        rule->log = &log;
    }

    void Prepare() {
        log.clear();
        // The rule is shared by all cases and still holds the last state of the previous one, so
        // it is put back before a new system can read it.
        rule->state = LevelCompletionState::NotCompleted;
        Bind<ILevelCompletionRule>(rule);
        controls = BindNewComponent<GameControlsSystem>();
        BindNewComponent<DataVariablesManager>();
        const Ref<GameObject> asleep = Spawn(R"({"active": false, "components": [{"type": "FieldStabilizationSystem"},
            {"type": "PopupSystem"}]})");
        Bind(asleep->GetComponent<FieldStabilizationSystem>());
        Bind(asleep->GetComponent<PopupSystem>());
        // Instantiated after everything above is bound. The handlers are added right after it,
        // while the rule is still NotCompleted, so they are in place before the first step.
        system = Instantiate<LevelCompletionSystem>(
            R"({"components": [{"type": "LevelCompletionSystem", "_controlsMode": "Test/Ending#Mode"}]})");
        system->AddLevelSucceedingEventHandler([this] { log += "succeeding "; }, 0);
        system->AddLevelSucceededEventHandler([this] { log += "succeeded "; }, 0);
        system->AddLevelFailingEventHandler(
            [this](const InvocationHandle& handle) {
                log += "failing ";
                if (isHolding) {
                    // Keeping the lock postpones the end of the level until Unlock. The flag stays
                    // set for the rest of the case, so a second loss is held too.
                    hold = handle->Lock();
                }
            },
            0);
        system->AddLevelEndedEventHandler(
            [this](bool isWon, LevelResult result) { log += fmt::format("ended({},{}) ", isWon, EnumName(result)); },
            0);
    }

    /// A state's name enters it; else `hold` makes the next failing handler hold the loss, `release` lets it go,
    /// `give up` fails the level, `frames` lets a few frames pass and `|` marks the log.
    void Do(const std::string& step) {
        using enum LevelCompletionState;
        static const std::map<std::string, LevelCompletionState> states{
            {"NotCompleted", NotCompleted}, {"Succeeding", Succeeding}, {"Succeeded", Succeeded},
            {"Failing", Failing},           {"Failed", Failed},         {"Canceled", Canceled}};
        if (step == "hold") {
            isHolding = true;
        } else if (step == "release") {
            // Needs a lock that was taken earlier, as a null one would be dereferenced. The
            // exchange empties `hold`, which lets the end of a case tell whether a lock is still
            // out.
            std::exchange(hold, nullptr)->Unlock();
        } else if (step == "give up") {
            system->FailLevel(LevelResult::GivenUp);
        } else if (step == "frames") {
            RunFrames(3);
        } else if (step == "|") {
            log += "| ";
        } else {
            // A misspelled step makes at() throw instead of passing unnoticed.
            rule->Enter(states.at(step));
        }
    }

    bool IsModeEnabled() const { return controls->IsModeEnabled(Assets::Load<GameControlsMode>("Test/Ending#Mode")); }

    std::shared_ptr<NamedStateRule> rule = std::make_shared<NamedStateRule>();
    Ref<GameControlsSystem> controls;
    Ref<LevelCompletionSystem> system;
    std::string log;
    bool isHolding = false;
    InvocationHandle hold;
};

TEST_F(LevelCompletionSystemTest, EachStateOfTheRuleEndsTheLevelItsOwnWay) {
    struct Case {
        std::string name;
        std::vector<std::string> steps;
        std::string log;
        bool isModeEnabled;  // The controls locked while the level ends.
    };
    // A win logs "succeeded" before the mark and ends after it, whereas for a loss both "failing"
    // and the end wait for a frame. When moves are given back during a held loss, the old lock no
    // longer counts: releasing it ends nothing, even if the level is being lost again by then. The
    // mode is on while an ending is under way or held, off once a win or loss has ended or was
    // taken back, and stays on after a cancelled or given up level.
    const Case cases[] = {
        {"being won", {"Succeeding", "frames"}, "succeeding ", true},
        {"won, and ended a frame later", {"Succeeded", "|", "frames"}, "succeeded | ended(true,Win) ", false},
        {"won at once from being won",
         {"Succeeding", "Succeeded", "|", "frames"},
         "succeeding succeeded | ended(true,Win) ",
         false},
        {"being lost", {"Failing", "frames"}, "", true},
        {"being lost, and moves given back", {"Failing", "NotCompleted"}, "", false},
        {"lost, with nobody holding the loss", {"Failed", "|", "frames"}, "| failing ended(false,Lose) ", false},
        {"lost once the holder lets go",
         {"hold", "Failed", "frames", "|", "release", "frames"},
         "failing | ended(false,Lose) ",
         false},
        {"lost, then moves given back while the loss is held, then lost again",
         {"hold", "Failed", "frames", "|", "NotCompleted", "release", "frames", "|", "Failed", "frames"},
         "failing | | failing ",
         true},
        {"moves given back while the loss is held, and the old holder letting go while being lost again",
         {"hold", "Failed", "frames", "NotCompleted", "Failing", "release", "frames"},
         "failing ",
         true},
        {"cancelled", {"Canceled"}, "deactivated ended(false,Lose) ", true},
        {"given up", {"give up"}, "deactivated ended(false,GivenUp) ", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The flag belongs to the fixture, so without this every case after the first held loss
        // would hold its loss as well.
        isHolding = false;
        Prepare();
        for (const std::string& step : test.steps) {
            Do(step);
        }
        EXPECT_EQ(log, test.log);
        EXPECT_EQ(IsModeEnabled(), test.isModeEnabled);
        // The case that loses twice finishes with its second loss still held. That lock is
        // released while its system still exists, and after the log and mode have been checked.
        if (hold) {
            Do("release");
        }
        DisposeContext();
    }
}

}
}
