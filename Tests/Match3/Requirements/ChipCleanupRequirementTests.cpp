/*
 * Follows a goal of clearing red chips from an empty board through new chips, hits and the start
 * of the level. BuildWithGoal has to come first, since it builds the board and keeps the
 * generation system that Generate uses. Generate then adds to the goal's count and Hit takes from
 * it. StartLevel fixes the number of chips against which progress is measured, so its place among
 * the Generate calls decides what a test expects.
 */
#include "Engine/Interface/Image.h"
#include "Match3/ChipGeneration/ChipGenerationHandlerOrder.h"
#include "Match3/ChipGeneration/GenerationSource.h"
#include "Match3/ChipGeneration/GenerationSystem.h"
#include "Match3/Grid/GridAnimator.h"
#include "Match3/Hud/Presenters/RequirementGauges.h"
#include "Match3/Impacting/ImpactPriority.h"
#include "Match3/Moves/MovesSystem.h"
#include "Match3/Requirements/ChipCleanupRequirement.h"
#include "Match3/Requirements/ChipConsumption/ChipTagToGameObjectFactory.h"
#include "Match3/StartSequence/LevelStartNotifier.h"
#include "Tests/Match3/BoardFixture.h"
#include "Tests/Match3/TestRoom.h"

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;

class ChipCleanupRequirementTest : public BoardTest {
protected:
    /// A goal of clearing the red chips, which counts a hit chip at once, as no chip flies to it.
    std::shared_ptr<ChipCleanupRequirement::Instance> BuildWithGoal(const std::vector<std::string>& rows) {
        // A factory with no entries, so it has no flight to offer for the red tag.
        Bind(MakeAsset<ChipTagToGameObjectFactory>(
                 "Test/NoFlights", R"({"type": "ChipTagToGameObjectFactory", "id": "test.no-flights"})"),
             "ChipConsumptionGoalFactory");
        Bind(Spawn(R"({"name": "Helpers"})"), "RequirementHelpersContainer");
        Bind(MakeAsset<ImpactPriority>("Test/GoalPriority",
                                       R"({"type": "ImpactPriority", "id": "test.priority.goal", "_value": 10})"),
             "GoalChipConsumingImpactPriority");
        Bind<IRoomLogic>(Ref<IRoomLogic>(BindNewComponent<TestRoom>()));
        // Not bound like the others: the goal's asset below refers to it by path, so it has to be
        // made before that asset.
        MakeAsset<ChipGenerationHandlerOrder>(
            "Test/GoalOrder", R"({"type": "ChipGenerationHandlerOrder", "id": "test.order.goal", "_order": 1})");
        const auto goal = MakeAsset<ChipCleanupRequirement>("Test/Cleanup", R"({"type": "ChipCleanupRequirement",
            "id": "test.goal.cleanup", "_requiredChipTag": "Board/Tags#Red",
            "_chipGenerationHandlerOrder": "Test/GoalOrder"})");
        // Generation is switched on because the goal follows new chips, and the next line takes
        // the system from the board.
        Build(rows, {.withGeneration = true});
        generation = matchSystem->GetComponent<GenerationSystem>();
        // Created last, when the bindings and the board it works with are in place.
        return std::static_pointer_cast<ChipCleanupRequirement::Instance>(goal->CreateInstance(GetInstantiator()));
    }

    /// Announces a new red (R) or blue (B) chip in the cell.
    void Generate(int x, int y, char kind) {
        // Any kind other than R gives a blue chip.
        const auto chipTemplate = Assets::Load<GameObject>(std::string("Test/Chips/") + (kind == 'R' ? "Red" : "Blue"));
        // Made through the generation system and not placed directly, as that is how the goal
        // learns of a new chip.
        const Ref<ChipComponent> generated =
            generation->InstantiateChip(chipTemplate->GetComponent<ChipComponent>(), {});
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(CellAt(x, y)->InsertChip(generated, GenerationSource::Instantiation));
    }

    /// Makes the first move of the level, after which new chips no longer count as present at the start.
    void StartLevel() {
        const Ref<GameObject> board = Spawn(R"({"active": false, "components": [{"type": "MovesSystem"},
            {"type": "GridAnimator"}]})");
        Bind(board->GetComponent<MovesSystem>());
        Bind(board->GetComponent<GridAnimator>());
        // The notifier is injected and initialised by hand, after the two bindings above and
        // before the move is raised, so that it is ready to hear that move.
        const Ref<LevelStartNotifier> notifier = Resolve<LevelStartNotifier>();
        notifier->InjectDependencies(Container());
        notifier->Init();
        board->GetComponent<MovesSystem>()->MoveSucceed.Raise();
        ASSERT_TRUE(notifier->IsLevelStarted());
    }

    void Hit(int x, int y) {
        impactSystem->ScheduleImpact(CellAt(x, y), chainImpact)->Perform();
        // Gives the impact frames to run its course, so a test can check the count right after the
        // call.
        RunFrames();
    }

    Ref<GenerationSystem> generation;
};

// With zero chips required there is nothing to divide by, so progress is 1 from the outset and an
// error reports the odd level.
TEST_F(ChipCleanupRequirementTest, WithNothingToClearTheGoalIsWholeAndSaysSo) {
    const auto goal = BuildWithGoal({"."});
    EXPECT_EQ(goal->NormalizedProgress(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("There are no required chips to cleanup at level start"));
}

TEST_F(ChipCleanupRequirementTest, OnceTheLastChipIsHitTheGoalStaysReachedWhateverComesLater) {
    const auto goal = BuildWithGoal({"...."});
    int reached = 0;
    goal->Reached += [&](Requirement::Instance& instance) {
        EXPECT_EQ(&instance, goal.get());
        ++reached;
    };
    Generate(0, 0, 'R');
    Generate(1, 0, 'R');
    Generate(2, 0, 'B');
    // Counts the chips still to clear: two red ones, while the blue one is ignored.
    EXPECT_EQ(goal->Counter(), 2);
    EXPECT_EQ(goal->NormalizedProgress(), 0);

    Hit(0, 0);
    EXPECT_EQ(goal->Counter(), 1);
    // One of two chips is left, so progress is 1 - 1/2.
    EXPECT_FLOAT_EQ(goal->NormalizedProgress(), 0.5F);
    EXPECT_FALSE(goal->IsReachingOrReached());
    // The first hit emptied this cell, which makes room for another chip.
    Generate(0, 0, 'R');
    EXPECT_EQ(goal->Counter(), 2) << "a new chip still counts while the goal is open";

    Hit(0, 0);
    Hit(1, 0);
    ASSERT_TRUE(goal->IsReached());
    EXPECT_EQ(reached, 1) << "with no room to repair, the goal is reached at once";
    // A red chip that comes after the goal is reached neither raises the count nor reopens the
    // goal, and Reached is not raised again.
    Generate(3, 0, 'R');
    EXPECT_EQ(goal->Counter(), 0);
    EXPECT_TRUE(goal->IsReached());
    EXPECT_EQ(goal->NormalizedProgress(), 1);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(ChipCleanupRequirementTest, ChipsAddedAfterTheStartNeitherSendTheProgressBelowZeroNorEmptyAFilledImage) {
    const auto goal = BuildWithGoal({"....."});
    Generate(0, 0, 'R');
    Generate(1, 0, 'R');
    // Has to stand between the two groups of chips: the two above set the base of the progress,
    // and the three below raise the count alone.
    StartLevel();
    const Ref<Image> image = Instantiate<Image>(R"({"components": [
        {"type": "Image", "_fillOrigin": "Left", "_fillAmount": 0.4},
        {"type": "CountedRequirementInstanceImageFiller"}]})");
    image->GetComponent<CountedRequirementInstanceImageFiller>()->Initialize(goal);

    for (int x = 2; x < 5; ++x) {
        Generate(x, 0, 'R');
    }
    ASSERT_EQ(goal->Counter(), 5);
    // Unclamped, this would be 1 - 5/2 = -1.5.
    EXPECT_EQ(goal->NormalizedProgress(), 0) << "two at the start, five now";
    Hit(0, 0);
    Hit(1, 0);
    Hit(2, 0);
    EXPECT_EQ(goal->NormalizedProgress(), 0) << "two at the start, two now";
    Hit(3, 0);
    // One chip is left against a base of two, so progress leaves zero for the first time: 1 - 1/2.
    EXPECT_FLOAT_EQ(goal->NormalizedProgress(), 0.5F);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.4F) << "a goal that asks for no count leaves the picture as drawn";
    EXPECT_TRUE(TakeErrors().empty());
}

}
}
