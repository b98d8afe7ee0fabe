/*
 * Checks which newly generated chips still accept the replacing impact while goals are open. The
 * constructor writes the assets and chip templates, BuildWithGoals binds what the board needs,
 * builds it and adds the goals, and IsReplaceable has GenerationSystem make a chip and asks that
 * chip. Every question makes a new chip, so an answer follows the state of the goals at that
 * moment. A test has to call BuildWithGoals before its first question.
 */
#include "Match3/ChipGeneration/GenerationSystem.h"
#include "Match3/Impacting/ImpactPriority.h"
#include "Match3/Requirements/ChipConsumption/ChipConsumptionRequirement.h"
#include "Tests/Match3/BoardFixture.h"
#include "Tests/Match3/TestRoom.h"

namespace Kestrane::Tests {
namespace {

class ChipImpactTypesSystemTest : public BoardTest {
protected:
    // The assets refer to one another by path and are loaded in BuildWithGoals, so they have to be
    // written before that. Replaceable lists the Replace impact for all three templates, so a chip
    // that refuses it does so because of the protection, not because of its settings.
    ChipImpactTypesSystemTest() {
        WriteContent("Test/Protect.assets.json", R"({
            "Replace": {"type": "ImpactType", "id": "test.impact.replace"},
            "GoalPriority": {"type": "ImpactPriority", "id": "test.priority.protect-goal", "_value": 10},
            "Replaceable": {"type": "ChipComponentSettings", "id": "test.settings.replaceable",
                            "_impactTypes": ["Test/Board#Chain", "#Replace"]},
            "GoalOrder": {"type": "ChipGenerationHandlerOrder", "id": "test.order.protect-goal", "_order": 1},
            "SystemOrder": {"type": "ChipGenerationHandlerOrder", "id": "test.order.protect", "_order": 2},
            "RedGoal": {"type": "ChipConsumptionGoalWithoutFly", "id": "test.goal.protect-red", "_requiredCount": 3,
                        "_requiredChipTag": "Board/Tags#Red", "_chipGenerationHandlerOrder": "#GoalOrder"},
            "MultiplierGoal": {"type": "ChipConsumptionGoalWithoutFly", "id": "test.goal.protect-multiplier",
                               "_requiredCount": 3, "_requiredChipTag": "Board/Tags#Multiplier",
                               "_chipGenerationHandlerOrder": "#GoalOrder"}})");
        // Doubled braces are how fmt writes literal ones; only the single pair takes the tag. For
        // Red this gives Test/Protect/Red.template.json, whose chip carries Board/Tags#Red.
        for (const char* tag : {"Red", "Blue", "Multiplier"}) {
            WriteContent(fmt::format("Test/Protect/{}.template.json", tag), fmt::format(R"({{"components": [
                {{"type": "ChipComponent", "_settings": "Test/Protect#Replaceable",
                 "_impactingCellProcessType": "Test/Board#Impacting"}},
                {{"type": "ChipTagsComponent", "_tags": ["Board/Tags#{}"]}},
                {{"type": "ChipStatusController", "_canFallBlockReason": "Test/Board#BlockedFromFalling"}},
                {{"type": "ChipContainerComponent"}}, {{"type": "DisposeNotifier"}}]}})",
                                                                                        tag));
        }
    }

    /// A board that protects the chips of the goals from replacement, all but those of multiplier goals.
    void BuildWithGoals(std::initializer_list<const char*> goalNames) {
        // All these bindings come before Build, so that they are in place when the board's
        // components are created.
        Bind<IRoomLogic>(Ref<IRoomLogic>(BindNewComponent<TestRoom>()));
        Bind(GameObject::Create("Helpers"), "RequirementHelpersContainer");
        replace = Assets::Load<ImpactType>("Test/Protect#Replace");
        Bind(replace, "ChipReplace");
        Bind(Assets::Load<ImpactPriority>("Test/Protect#GoalPriority"), "GoalChipConsumingImpactPriority");
        Build({"."}, {.withGeneration = true, .boardComponents = R"(, {"type": "ChipImpactTypesSystem",
                          "_excludedChipTags": ["Board/Tags#Multiplier"], "_chipGenerationHandlerOrder": "Test/Protect#SystemOrder"})"});
        // Goals are added in the order of the names, which lets a test reach the first one through
        // front().
        for (const char* name : goalNames) {
            goals->goals.push_back(
                Assets::Load<Requirement>(std::string("Test/Protect#") + name)->CreateInstance(GetInstantiator()));
        }
    }

    /// Whether a new chip of that tag could still be replaced by a bonus chip.
    bool IsReplaceable(const char* tag) {
        const auto chipTemplate = Assets::Load<GameObject>(std::string("Test/Protect/") + tag);
        const Ref<ChipComponent> chip = matchSystem->GetComponent<GenerationSystem>()->InstantiateChip(
            chipTemplate->GetComponent<ChipComponent>(), {});
        return chip->CanBeImpacted(replace);
    }

    // Set by BuildWithGoals and empty until then.
    std::shared_ptr<ImpactType> replace;
};

TEST_F(ChipImpactTypesSystemTest, ChipsThatAnOpenGoalStillWantsCannotBeReplaced) {
    BuildWithGoals({"RedGoal", "MultiplierGoal"});
    EXPECT_FALSE(IsReplaceable("Red")) << "the red goal wants it";
    EXPECT_TRUE(IsReplaceable("Blue")) << "no goal wants it";
    EXPECT_TRUE(IsReplaceable("Multiplier")) << "only the goal of the excluded tag wants it";

    // RedGoal was named first, so it is the one in front. The next line asks a newly made red
    // chip, not the one that refused before.
    goals->goals.front()->SetReached();
    EXPECT_TRUE(IsReplaceable("Red")) << "the red goal is reached";
}

}
}
