/*
 * Checks how moves are weighed: by the criterion on each chip, by extra weight put on chosen
 * chips, and by the calculator that adds up criteria and grants a bonus for moves clear of a
 * wanted colour. The fixture replaces the red and green chip templates with weighted ones and
 * binds a goal list that the tests fill by hand. Goals added after the board is built reach the
 * chips' criteria through RefreshCriteria, while a goal that starts reaching tells them by its
 * event. A calculator, in contrast, must be created after the goals it is to know.
 */
#include "Match3/Impacting/Impact.h"
#include "Match3/MoveWeight/DefaultChipMoveWeightCriterion.h"
#include "Match3/MoveWeight/MoveWeightCalculator.h"
#include "Match3/MoveWeight/SourceChipsMoveWeightModifier.h"
#include "Match3/Requirements/ChipConsumption/ChipConsumptionRequirement.h"
#include "Match3/Requirements/RequirementHelpers/RequirementHelper.h"
#include "Tests/Match3/BoardFixture.h"
#include "Tests/Match3/TestRoom.h"
#include "Tests/Support/Throws.h"

namespace Kestrane::Tests {
namespace {

/// The level's goals, as the test sets them.
class GoalList final : public BaseBehaviour, public IGoalsSystem {
public:
    const RequirementInstances& Goals() const override { return goals; }

    // Open to the tests, which push goals here after the list has been bound.
    RequirementInstances goals;
};

/// Wants the cells at the positions it is given hit.
class TargetHelper final : public RequirementHelper {
public:
    void Initialize(const std::shared_ptr<Requirement>& /*requirement*/) override {}
    // Looks at the position alone, so the answer is the same for any type of hit, and an empty
    // target list wants nothing.
    bool IsCellToImpact(Ref<CellComponent> cell, const std::shared_ptr<ImpactType>& /*impactType*/) const override {
        return std::ranges::find(targets, cell->GridPosition()) != targets.end();
    }
    void FindCellsToImpact(const std::shared_ptr<ImpactType>& /*impactType*/, Cells& /*cells*/) const override {}
    std::shared_ptr<TargetCellInfo> CreateTargetCellInfo(Ref<CellComponent> /*cell*/) const override { return nullptr; }
    void RegisterWeightCriterion() override {}
    void UnregisterWeightCriterion() override {}

    std::vector<Vector2Int> targets;
};

/// A goal that wants some cells hit, and that is reaching when the test says so.
class TargetGoal final : public Requirement::Instance {
public:
    // There is no requirement asset behind this goal, hence the null passed to the base.
    explicit TargetGoal(Ref<TargetHelper> helper) : Instance(nullptr), _helper(helper) {}

    bool IsReaching() const override { return isReaching; }
    bool IsReached() const override { return false; }
    bool IsStable() const override { return true; }
    float NormalizedProgress() const override { return 0; }
    void SetReached() override {}

    // The flag is set before the event is raised, so a listener that asks IsReaching in its
    // handler already gets true. Setting the field directly instead gives a goal that is reaching
    // without anyone having been told.
    void StartReaching() {
        isReaching = true;
        Reaching.Raise(*this);
    }

    bool isReaching = false;

private:
    // Hands the base the helper made by the test in place of one looked up among child objects.
    Ref<RequirementHelper> FindHelperChild() override { return _helper; }

    Ref<TargetHelper> _helper;
};

KESTRANE_TYPE(GoalList, BaseBehaviour, IGoalsSystem);
KESTRANE_TYPE(TargetHelper, RequirementHelper);

/// A board of red and green chips that weigh 2 each, and 10 more for each goal that wants them hit.
class MoveWeightTest : public BoardTest {
protected:
    // Has to run before a board is built, since it writes the templates that the chips are made
    // from. Only red and green get the weighted settings and the criterion, so boards in these
    // tests must keep to R, G and empty cells.
    MoveWeightTest() {
        WriteContent("Test/Weights.assets.json", R"({
            "Chip": {"type": "ChipComponentSettings", "id": "test.settings.weighed", "_impactTypes": ["Test/Board#Chain"],
                     "_baseMoveWeight": 2, "_requiredMoveWeight": 10},
            "RedGoal": {"type": "ChipConsumptionGoal", "id": "test.goal.red", "_requiredCount": 5,
                        "_requiredChipTag": "Board/Tags#Red", "_chipGenerationHandlerOrder": "Board/Orders#GoalsSeeChip"}})");
        for (const char* colour : {"Red", "Green"}) {
            // Doubled braces stand for single ones in the format string; the colour fills both the
            // file name and the tag.
            WriteContent(fmt::format("Test/Chips/{}.template.json", colour), fmt::format(R"({{"components": [
                {{"type": "ChipComponent", "_settings": "Test/Weights#Chip", "_impactingCellProcessType": "Test/Board#Impacting"}},
                {{"type": "ChipTagsComponent", "_tags": ["Board/Tags#{}"]}},
                {{"type": "ChipStatusController", "_canFallBlockReason": "Test/Board#BlockedFromFalling"}},
                {{"type": "ChipContainerComponent"}}, {{"type": "DisposeNotifier"}},
                {{"type": "DefaultChipMoveWeightCriterion"}}]}})",
                                                                                         colour));
        }
    }

    // The goal list, the room and the helpers' container are bound first, so that they are in
    // place when Build creates the chips. The list is bound a second time under its interface, the
    // form in which other code asks for the goals.
    void BuildWithGoals(const std::vector<std::string>& rows) {
        goals = BindNewComponent<GoalList>();
        Bind<IGoalsSystem>(Ref<IGoalsSystem>(goals));
        Bind<IRoomLogic>(Ref<IRoomLogic>(BindNewComponent<TestRoom>()));
        Bind(GameObject::Create("Helpers"), "RequirementHelpersContainer");
        BindSceneComponents<MoveWeightCalculator, SourceChipsMoveWeightModifier>();
        Build(rows, {.withGeneration = true});
    }

    std::shared_ptr<TargetGoal> AddTargetGoal(std::vector<Vector2Int> targets) {
        const auto helper = GetInstantiator().InstantiateComponentOnNewGameObject<TargetHelper>();
        // The targets are set before the goal is created and listed, so whoever finds the goal
        // finds its helper ready.
        helper->targets = std::move(targets);
        auto goal = GetInstantiator().InstantiateObject(std::make_shared<TargetGoal>(helper));
        goals->goals.push_back(goal);
        return goal;
    }

    // A real goal for red chips, loaded from the content written by the constructor. It is listed
    // behind the goals added before it.
    std::shared_ptr<Requirement::Instance> AddRedGoal() {
        auto goal = Assets::Load<ChipConsumptionGoal>("Test/Weights#RedGoal")->CreateInstance(GetInstantiator());
        goals->goals.push_back(goal);
        return goal;
    }

    // The cell must hold a chip, as the result is reached through it without a check.
    Ref<DefaultChipMoveWeightCriterion> CriterionAt(int x, int y) const {
        return CellAt(x, y)->Chip()->MoveWeightCriterion();
    }

    /// Each chip's criterion looks at the goals again, as a chip that has just appeared does.
    void RefreshCriteria() const {
        for (const Ref<CellComponent>& cell : grid->Cells()) {
            if (!cell->IsEmpty()) {
                // Switching the criterion off drops the weight it took from goals, and switching
                // it on collects it anew from the goals open at that time.
                CriterionAt(cell->GridPosition().x, cell->GridPosition().y)->SetEnabled(false);
                CriterionAt(cell->GridPosition().x, cell->GridPosition().y)->SetEnabled(true);
            }
        }
    }

    std::vector<float> Weights() const {
        std::vector<float> weights;
        for (const Ref<CellComponent>& cell : grid->Cells()) {
            // An empty cell contributes 0, so the list keeps one entry for each cell in the grid's
            // order.
            weights.push_back(cell->IsEmpty() ? 0 : cell->Chip()->MoveWeightCriterion()->CalculateWeight());
        }
        return weights;
    }

    Ref<GoalList> goals;
};

TEST_F(MoveWeightTest, AChipWeighsMoreForEachOpenGoalThatWantsItsCellHit) {
    BuildWithGoals({"RG"});
    EXPECT_EQ(Weights(), (std::vector<float>{2, 2}));

    const auto left = AddTargetGoal({{0, 0}});
    const auto both = AddTargetGoal({{0, 0}, {1, 0}});
    // This goal wants both cells but is reaching from the start, so it must add nothing.
    AddTargetGoal({{0, 0}, {1, 0}})->isReaching = true;
    RefreshCriteria();
    // The left chip weighs 2 + 10 + 10 = 22 and the right one 2 + 10 = 12.
    EXPECT_EQ(Weights(), (std::vector<float>{22, 12}));

    left->StartReaching();
    // No refresh comes in between: the event alone takes the 10 of this goal off the left chip.
    EXPECT_EQ(Weights(), (std::vector<float>{12, 12}));
    CriterionAt(0, 0)->SetEnabled(false);
    // A criterion that is switched off falls back to the base weight of 2.
    EXPECT_EQ(Weights(), (std::vector<float>{2, 12}));
    RefreshCriteria();
    // The refresh brings back the goal for both cells but not the left one, which is reaching by
    // now.
    EXPECT_EQ(Weights(), (std::vector<float>{12, 12}));
    both->StartReaching();
    EXPECT_EQ(Weights(), (std::vector<float>{2, 2}));
}

TEST_F(MoveWeightTest, ChosenChipsWeighMoreOnceEachUntilThatIsTakenBack) {
    BuildWithGoals({"RGR"});
    const auto modifier = Instantiate<SourceChipsMoveWeightModifier>(
        R"({"components": [{"type": "SourceChipsMoveWeightModifier", "_additionalWeight": 5}]})");
    modifier->ApplyAdditionalWeight(CellAt(0, 0)->Chip());
    // Applying to the same chip again must not add up: it weighs 2 + 5 = 7, not 12.
    modifier->ApplyAdditionalWeight(CellAt(0, 0)->Chip());
    modifier->ApplyAdditionalWeight(CellAt(1, 0)->Chip());
    EXPECT_EQ(Weights(), (std::vector<float>{7, 7, 2}));
    EXPECT_EQ(CriterionAt(0, 0)->AdditionalWeight(), 5);

    modifier->RevertAll();
    EXPECT_EQ(Weights(), (std::vector<float>{2, 2, 2}));
    // A second revert finds nothing to take back. If it subtracted again, the additional weight
    // would drop to -5.
    modifier->RevertAll();
    EXPECT_EQ(CriterionAt(0, 0)->AdditionalWeight(), 0);
}

TEST_F(MoveWeightTest, AMoveClearOfTheFirstOpenChipGoalEarnsABonus) {
    BuildWithGoals({"G.G", "GG.", "..R"});
    const char* calculatorJson =
        R"({"components": [{"type": "MoveWeightCalculator", "_distanceToRequiredChipWeight": 3}]})";
    // Created while the goal list is empty, so it knows no wanted colour and gives no bonus even
    // after goals have been added.
    const auto withoutGoal = Instantiate<MoveWeightCalculator>(calculatorJson);
    // Stands in front of the red goal in the list but asks for no chip colour, so the calculator
    // has to pass over it.
    AddTargetGoal({});
    const auto goal = AddRedGoal();
    const auto calculator = Instantiate<MoveWeightCalculator>(calculatorJson);

    const auto chip = [this](int x, int y) { return CellAt(x, y)->Chip(); };
    EXPECT_EQ(withoutGoal->CalculateCombinationMoveWeight(chip(0, 2), chip(0, 1)), 0);
    EXPECT_EQ(calculator->CalculateCombinationMoveWeight(chip(0, 2), chip(0, 1)), 3);
    // The red chip at (2, 0) is itself part of this move, which costs it the bonus.
    EXPECT_EQ(calculator->CalculateCombinationMoveWeight(chip(1, 1), chip(2, 0)), 0) << "a move with a red chip";

    // Nothing that a match would hit is consumed yet, so only the bonus counts; and the hits are called off again.
    const auto match = std::make_shared<MatchCommon>(Vector2Int(0, 1), 0);
    GetInstantiator().InstantiateObject(match);
    match->AddPosition({1, 1});
    // The bonus comes in full although (1, 1) touches the red chip's cell diagonally.
    EXPECT_EQ(calculator->CalculateMatchingMoveWeight(chip(0, 1), chip(1, 1), match, nullptr), 3);
    // The calculator schedules impacts to learn what the match would hit. Any left behind would
    // still be waiting in the cells after a mere estimate.
    EXPECT_TRUE(std::ranges::all_of(grid->Cells(), [](const auto& cell) { return cell->ScheduledImpacts().empty(); }));

    // A green chip inside the red one's cell is no distance from it at all.
    const Ref<ChipComponent> inner = MakeChip('G');
    // The inner chip now shares the cell of the red one. The assertion matters because without the
    // push there would be no zero distance to test.
    ASSERT_TRUE(CellAt(2, 0)->Chip()->GetComponent<ChipContainerComponent>()->PushChip(
        inner, ChipGeneration::GenerationSource::Instantiation));
    // A distance of zero is reported as an error, so callers must not offer a chip that sits in
    // the same cell as a wanted one.
    EXPECT_THAT([&] { calculator->CalculateCombinationMoveWeight(inner, chip(0, 2)); },
                FailsWith<InvalidOperationError>("Minimal distance is 0"));

    // The event alone is raised here, and the calculator stops granting the bonus for the very
    // move that earned 3 above.
    goal->Reaching.Raise(*goal);
    EXPECT_EQ(calculator->CalculateCombinationMoveWeight(chip(0, 2), chip(0, 1)), 0);
}

TEST_F(MoveWeightTest, AMoveWeighsWhatItsCriteriaAddUpTo) {
    BuildWithGoals({"RG"});
    AddTargetGoal({{1, 0}});
    RefreshCriteria();
    const auto calculator = Instantiate<MoveWeightCalculator>(R"({"components": [{"type": "MoveWeightCalculator"}]})");
    // The red chip weighs 2 and the green one 2 + 10 = 12. A criterion passed twice counts twice:
    // 2 + 12 + 12 = 26.
    EXPECT_EQ(calculator->Calculate({CriterionAt(0, 0), CriterionAt(1, 0), CriterionAt(1, 0)}), 26);
    EXPECT_EQ(calculator->Calculate({}), 0);
}

}
}
