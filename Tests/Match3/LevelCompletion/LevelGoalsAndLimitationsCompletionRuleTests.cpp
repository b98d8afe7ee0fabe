#include "Core/Debug/CheatPanel.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/Inventory/ProductPack.h"
#include "Core/Inventory/Reward.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/LevelCompletion/LevelGoalsAndLimitationsCompletionRule.h"
#include "Match3/Levels/ILevelSelection.h"
#include "Match3/Requirements/IGoalsSystem.h"
#include "Match3/Requirements/LimitationsSystem.h"
#include "Tests/Match3/TestRoom.h"
#include "Tests/Support/ContextTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

using namespace Match3::Runtime;

/// A goal that is reaching and reached when the test says so.
class StepGoal final : public Requirement::Instance {
public:
    // No requirement stands behind this instance, so nothing here may rely on one; the overrides
    // below answer from the two flags.
    StepGoal() : Instance(nullptr) {}

    bool IsReaching() const override { return isReaching; }
    bool IsReached() const override { return isReached; }
    // Unstable only between Reach and Land, while the goal is on its way.
    bool IsStable() const override { return !isReaching; }
    float NormalizedProgress() const override { return isReached ? 1 : 0; }
    // Left empty, so only Reach and Land can move the goal and a case controls every change.
    void SetReached() override {}

    void Reach() {
        // The flag changes before the event, so a rule that counts reaching goals inside its
        // handler already includes this one.
        isReaching = true;
        Reaching.Raise(*this);
    }

    // May be called without Reach, as the "reached N" steps often do; clearing the flag is then
    // harmless.
    void Land() {
        isReaching = false;
        isReached = true;
        Reached.Raise(*this);
    }

    bool isReaching = false;
    bool isReached = false;
};

/// A limit that reports whatever the test makes it report.
class ReportingLimit final : public Requirement::Instance {
public:
    ReportingLimit() : Instance(nullptr) {}

    // The limit never looks used up when it is asked. Its end reaches the rule only as the
    // modification type sent with Changed.
    bool IsReaching() const override { return false; }
    bool IsReached() const override { return false; }
    bool IsStable() const override { return true; }
    float NormalizedProgress() const override { return 0; }
    void SetReached() override {}
};

// Holds the goals of the level. Prepare fills the list after binding and before the rule is made,
// and the rule sees the same list because it is returned by reference.
class StepGoals final : public BaseBehaviour, public IGoalsSystem {
public:
    const RequirementInstances& Goals() const override { return goals; }

    RequirementInstances goals;
};

/// The level selection, which writes each next level to a log.
class LoggedLevelSelection final : public BaseBehaviour, public ILevelSelection {
public:
    int SelectedLevelIndex() const override { return 0; }
    void NextLevelIndex() override { *log += "next "; }

    // Has to be set before the rule can select a level, since NextLevelIndex writes through it
    // without a check.
    std::string* log = nullptr;
};

/// The board's rest, as the test sets it.
class RestingBoard final : public BaseBehaviour, public virtual IFieldDestabilizer {
public:
    bool IsStable() const override { return isStable; }
    std::string GetDebugStateDescription() const override { return "moving on purpose"; }

    void Move() {
        // Both Move and Rest store the new state before raising their event, so a listener that
        // asks IsStable gets an answer that fits the event.
        isStable = false;
        Destabilized.Raise();
    }

    void Rest() {
        isStable = true;
        Stabilized.Raise();
    }

    bool isStable = true;
};

// RestingBoard is spawned from JSON by the type name given here, and the other two are bound under
// the interface listed beside them.
KESTRANE_TYPE(StepGoals, BaseBehaviour, IGoalsSystem);
KESTRANE_TYPE(LoggedLevelSelection, BaseBehaviour, ILevelSelection);
KESTRANE_TYPE(RestingBoard, BaseBehaviour, IFieldDestabilizer);

/// The rule over two goals and one limit, on a board at rest, which writes down every state it enters, every
/// next level it selects and every free pack it gives.
class CompletionRuleTest : public ContextTest {
protected:
    CompletionRuleTest() {
        WriteContent("Test/Rule.assets.json", R"({
            "Order": {"type": "FieldStabilizationOrder", "id": "test.rule.order", "_order": 5},
            "Gift": {"type": "ProductPack", "id": "test.rule.gift"}})");
    }

    void Prepare(int goalCount = 2) {
        log.clear();
        goals = BindNewComponent<StepGoals>();
        Bind<IGoalsSystem>(Ref<IGoalsSystem>(goals));
        // With goalCount 0 the list stays empty, which is the level that cannot start.
        for (int goal = 0; goal < goalCount; ++goal) {
            goals->goals.push_back(std::make_shared<StepGoal>());
        }
        limit = std::make_shared<ReportingLimit>();
        const Ref<GameObject> asleep = Spawn(R"({"active": false, "components": [{"type": "LimitationsSystem"},
            {"type": "CheatPanel"}]})");
        // The limit is handed over before the rule exists, so the rule finds it there when it
        // starts.
        Bind(asleep->GetComponent<LimitationsSystem>())->SetLimitations({limit});
        Bind(asleep->GetComponent<CheatPanel>());
        room = BindNewComponent<TestRoom>();
        Bind<IRoomLogic>(Ref<IRoomLogic>(room));
        const Ref<LoggedLevelSelection> selection = BindNewComponent<LoggedLevelSelection>();
        selection->log = &log;
        Bind<ILevelSelection>(Ref<ILevelSelection>(selection));
        BindNewComponent<GameControlsSystem>();
        const Ref<FieldStabilizationSystem> stabilization = Bind(Instantiate<FieldStabilizationSystem>(
            R"({"components": [{"type": "FieldStabilizationSystem", "_gameMode": "Controls/Modes#BoardAtRest"}]})"));
        board = Spawn(R"({"components": [{"type": "RestingBoard"}]})")->GetComponent<RestingBoard>();
        // The board is known to the stabilization system alone; the rule learns of movement and
        // rest through that system.
        stabilization->AddDestabilizer(board);
        BindNewComponent<RewardInstanceContainer>();
        const Ref<ProductPackInstanceContainer> packs = BindNewComponent<ProductPackInstanceContainer>();
        // Writes "pack " each time the gift is given. It listens to the same pack that the rule is
        // configured with below.
        packs->GetInstance(Assets::Load<ProductPack>("Test/Rule#Gift"))->Given +=
            [this](const std::shared_ptr<ProductPack::Instance>&) { log += "pack "; };
        // Made last, because it needs the goals, the limit, the room and the stabilization above.
        // The log hears its states from the next statement on, so a state entered during creation
        // would not be in it.
        rule = Instantiate<LevelGoalsAndLimitationsCompletionRule>(R"({"components": [
            {"type": "LevelGoalsAndLimitationsCompletionRule", "_stabilizationOrder": "Test/Rule#Order",
             "_productPack": "Test/Rule#Gift"}]})");
        rule->LevelCompletionStateChanged += [this](LevelCompletionState state) { log += EnumName(state) + " "; };
    }

    // Turns one digit into an index: '1' - '0' is 1. A character outside the list makes at()
    // throw, and the cast holds because Prepare adds nothing but StepGoal.
    StepGoal& Goal(char index) const { return static_cast<StepGoal&>(*goals->goals.at(index - '0')); }

    /// One step: `move` or `rest` for the board, `reaching N` or `reached N` for goal N, `cannot finish` for the room,
    /// `|` to mark the log, and else what the limit reports.
    void Do(const std::string& step) {
        using Type = Requirement::ModificationType;
        static const std::map<std::string, Type> reports{{"Changed", Type::Changed},
                                                         {"Refilled", Type::Refilled},
                                                         {"LevelFailed", Type::LevelFailed},
                                                         {"LevelSucceeded", Type::LevelSucceeded}};
        if (step == "move") {
            board->Move();
        } else if (step == "rest") {
            board->Rest();
            // After the board settles, frames have to run for the stabilization system to act on
            // it; a move needs none.
            RunFrames();
        } else if (step == "cannot finish") {
            room->canFinish = false;
        } else if (step == "|") {
            log += "| ";
        } else if (step.starts_with("reaching ")) {
            // Only the last character is read, so goals are limited to the numbers 0 to 9.
            Goal(step.back()).Reach();
        } else if (step.starts_with("reached ")) {
            Goal(step.back()).Land();
        } else {
            // Whatever matched nothing above is taken as a report of the limit, and at() throws
            // for an unknown word.
            limit->Changed.Raise(reports.at(step));
        }
    }

    Ref<StepGoals> goals;
    std::shared_ptr<ReportingLimit> limit;
    Ref<TestRoom> room;
    Ref<RestingBoard> board;
    Ref<LevelGoalsAndLimitationsCompletionRule> rule;
    std::string log;
};

TEST_F(CompletionRuleTest, TheStateFollowsTheGoalsTheLimitAndTheBoardsRest) {
    struct Case {
        std::string name;
        std::vector<std::string> steps;
        std::string log;
    };
    // Take the case of the last move. The limit ends while the board moves, giving "Failing"; both
    // goals then start reaching, which turns the loss into "Succeeding"; rest makes it
    // "Succeeded". Each goal that lands gives a pack, but the next level is selected only with the
    // last one, before its pack: "pack next pack". A room that cannot finish blocks the win by
    // goals and not the packs, and it does not block a win reported by the limit.
    const Case cases[] = {
        {"the limit runs out on a board at rest", {"LevelFailed"}, "Failing Failed "},
        {"the limit runs out while the board moves", {"move", "LevelFailed", "|", "rest"}, "Failing | Failed "},
        {"a second end of the limit changes nothing",
         {"move", "LevelFailed", "LevelFailed", "rest", "LevelFailed"},
         "Failing Failed "},
        {"moves given back after the loss", {"LevelFailed", "Refilled"}, "Failing Failed NotCompleted "},
        {"moves given back before the board rests, and the limit runs out again",
         {"move", "LevelFailed", "Refilled", "rest", "|", "LevelFailed"},
         "Failing NotCompleted | Failing Failed "},
        {"moves given back while the level is open or being won change nothing",
         {"Refilled", "reaching 0", "reaching 1", "Refilled", "Changed"},
         "Succeeding "},
        {"one goal reaching is not enough", {"reaching 0", "|", "reaching 1"}, "| Succeeding "},
        {"the limit running out while the goals are being won",
         {"reaching 0", "reaching 1", "LevelFailed"},
         "Succeeding "},
        {"the last goal wins, then selects the next level, then gives its pack",
         {"reached 0", "|", "reached 1"},
         "pack | Succeeded next pack "},
        {"a room that cannot finish holds the win back", {"cannot finish", "reached 0", "reached 1"}, "pack pack "},
        {"the last move's chips win a level that ran out of moves",
         {"move", "LevelFailed", "reaching 0", "reaching 1", "rest", "|", "reached 0", "reached 1"},
         "Failing Succeeding Succeeded | pack next pack "},
        {"the limit wins on a board at rest, and the goals still count",
         {"LevelSucceeded", "|", "reached 0", "reached 1"},
         "Succeeding Succeeded | pack next pack "},
        {"the limit wins once the board rests, even where the room cannot finish",
         {"cannot finish", "move", "LevelSucceeded", "|", "rest"},
         "Succeeding | Succeeded "},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Builds the two goals, the limit and the rule afresh, so no flag set by an earlier case
        // carries over.
        Prepare();
        for (const std::string& step : test.steps) {
            Do(step);
        }
        EXPECT_EQ(log, test.log);
        DisposeContext();
    }
}

TEST_F(CompletionRuleTest, ALevelWithoutGoalsCannotStart) {
    Prepare(0);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Can't find any goals.")));
    // With goals in place this same step gives "Failing Failed ", as in the first case above, so
    // an empty log shows that the rule is not listening.
    Do("LevelFailed");
    EXPECT_EQ(log, "") << "the rule never started following the limit";
}

}
}
