#include "Match3/ChipGeneration/ChipGenerationHandlerOrder.h"
#include "Match3/ChipGeneration/GenerationSource.h"
#include "Match3/ChipGeneration/GenerationSystem.h"
#include "Match3/Impacting/ImpactPriority.h"
#include "Match3/Requirements/ChipCleanupRequirement.h"
#include "Match3/Requirements/ChipConsumption/ChipTagToGameObjectFactory.h"
#include "Match3/Requirements/IRoomLogic.h"
#include "Tests/Match3/BoardFixture.h"

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;

/// A level without a room.
class RoomlessLevel final : public BaseBehaviour, public IRoomLogic {
public:
    bool HasRoom() const override { return false; }
    bool LevelCanFinish() const override { return true; }
    void RepareAviableEnvironments(const Action<>& /*reached*/) override {}
    void ActivateNextGoals() override {}
};

KESTRANE_TYPE(RoomlessLevel, BaseBehaviour, IRoomLogic);

class ChipCleanupRequirementTest : public BoardTest {
protected:
    /// A goal of clearing the red chips, which counts a hit chip at once, as no chip flies to it.
    std::shared_ptr<ChipCleanupRequirement::Instance> BuildWithGoal(const std::vector<std::string>& rows) {
        Bind(MakeAsset<ChipTagToGameObjectFactory>(
                 "Test/NoFlights", R"({"type": "ChipTagToGameObjectFactory", "id": "test.no-flights"})"),
             "ChipConsumptionGoalFactory");
        Bind(Spawn(R"({"name": "Helpers"})"), "RequirementHelpersContainer");
        Bind(MakeAsset<ImpactPriority>("Test/GoalPriority",
                                       R"({"type": "ImpactPriority", "id": "test.priority.goal", "_value": 10})"),
             "GoalChipConsumingImpactPriority");
        Bind<IRoomLogic>(Ref<IRoomLogic>(BindNewComponent<RoomlessLevel>()));
        MakeAsset<ChipGenerationHandlerOrder>(
            "Test/GoalOrder", R"({"type": "ChipGenerationHandlerOrder", "id": "test.order.goal", "_order": 1})");
        const auto goal = MakeAsset<ChipCleanupRequirement>("Test/Cleanup", R"({"type": "ChipCleanupRequirement",
            "id": "test.goal.cleanup", "_requiredChipTag": "Board/Tags#Red",
            "_chipGenerationHandlerOrder": "Test/GoalOrder"})");
        Build(rows, {.withGeneration = true});
        generation = matchSystem->GetComponent<GenerationSystem>();
        return std::static_pointer_cast<ChipCleanupRequirement::Instance>(goal->CreateInstance(GetInstantiator()));
    }

    /// Announces a new red (R) or blue (B) chip in the cell.
    void Generate(int x, int y, char kind) {
        const auto chipTemplate = Assets::Load<GameObject>(std::string("Test/Chips/") + (kind == 'R' ? "Red" : "Blue"));
        const Ref<ChipComponent> generated =
            generation->InstantiateChip(chipTemplate->GetComponent<ChipComponent>(), {});
        ASSERT_TRUE(CellAt(x, y)->InsertChip(generated, GenerationSource::Instantiation));
    }

    void Hit(int x, int y) {
        impactSystem->ScheduleImpact(CellAt(x, y), chainImpact)->Perform();
        RunFrames();
    }

    Ref<GenerationSystem> generation;
};

TEST_F(ChipCleanupRequirementTest, WithNothingToClearTheGoalIsWholeAndSaysSo) {
    const auto goal = BuildWithGoal({"."});
    EXPECT_EQ(goal->NormalizedProgress(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("There are no required chips to cleanup at level start"));
}

TEST_F(ChipCleanupRequirementTest, OnceTheLastChipIsHitTheGoalStaysReachedWhateverComesLater) {
    const auto goal = BuildWithGoal({"...."});
    Generate(0, 0, 'R');
    Generate(1, 0, 'R');
    Generate(2, 0, 'B');
    EXPECT_EQ(goal->Counter(), 2);
    EXPECT_EQ(goal->NormalizedProgress(), 0);

    Hit(0, 0);
    EXPECT_EQ(goal->Counter(), 1);
    EXPECT_FLOAT_EQ(goal->NormalizedProgress(), 0.5F);
    EXPECT_FALSE(goal->IsReachingOrReached());
    Generate(0, 0, 'R');
    EXPECT_EQ(goal->Counter(), 2) << "a new chip still counts while the goal is open";

    Hit(0, 0);
    Hit(1, 0);
    ASSERT_TRUE(goal->IsReached());
    Generate(3, 0, 'R');
    EXPECT_EQ(goal->Counter(), 0);
    EXPECT_TRUE(goal->IsReached());
    EXPECT_EQ(goal->NormalizedProgress(), 1);
    EXPECT_TRUE(TakeErrors().empty());
}

}
}
