/*
 * Checks which cells a helper picks as worth hitting to bring keys down, and how it watches a key
 * above a target cell. BuildWithHelper lays out the board, binds the services, and initializes the
 * helper with a requirement for two chips tagged as keys. The tests then ask about single cells,
 * collect a bounded list through CellsToImpact, or count change events while chips are swapped.
 * Rows are written top first, so the last string is y = 0.
 */
#include "Match3/ChipFalling/ChipFallingConsumptionRequirementHelper.h"
#include "Match3/Grid/GridZoneSystem.h"
#include "Match3/Grid/Match3CameraAligner.h"
#include "Match3/Levels/LevelBuilder.h"
#include "Match3/PlayerActions/ImpactWeights.h"
#include "Match3/Requirements/ChipRequirement.h"
#include "Match3/Requirements/IGoalsSystem.h"
#include "Tests/Match3/BoardFixture.h"

namespace Kestrane::Tests {

/// A level without goals.
class NoGoals final : public BaseBehaviour, public virtual IGoalsSystem {
public:
    const RequirementInstances& Goals() const override { return _goals; }

private:
    // Never filled, so Goals returns an empty list, by a reference that is valid as long as this
    // component lives.
    RequirementInstances _goals;
};

KESTRANE_TYPE(NoGoals, BaseBehaviour, IGoalsSystem);

namespace {

class ChipFallingConsumptionRequirementHelperTest : public BoardTest {
protected:
    /// A board with a helper for a goal of keys. The zone in view is the whole board.
    void BuildWithHelper(const std::vector<std::string_view>& rows) {
        BuildRows(rows);
        Bind(Spawn(R"({"active": false, "components": [{"type": "LevelBuilder"}]})")->GetComponent<LevelBuilder>());
        Bind(Spawn(R"({"active": false, "components": [{"type": "Match3CameraAligner"}]})")
                 ->GetComponent<Match3CameraAligner>());
        Bind(Spawn(R"({"active": false, "components": [{"type": "ChipImpactWeightCalculator"}]})")
                 ->GetComponent<ChipImpactWeightCalculator>());
        Bind<IGoalsSystem>(Spawn(R"({"components": [{"type": "NoGoals"}]})")->GetComponent<IGoalsSystem>());
        const Ref<GridZoneSystem> zones = Bind(
            Spawn(R"({"active": false, "components": [{"type": "GridZoneSystem"}]})")->GetComponent<GridZoneSystem>());
        // Injection resolves from the container, so these two calls follow the bindings above, and
        // the helper is created after them.
        zones->InjectDependencies(Container());
        grid->InjectDependencies(Container());
        helper = Instantiate<ChipFallingConsumptionRequirementHelper>(
            R"({"components": [{"type": "ChipFallingConsumptionRequirementHelper"}]})");
        helper->Initialize(MakeAsset<ChipRequirement>(
            "Test/KeyGoal",
            R"({"type": "ChipConsumptionRequirement", "id": "test.key-goal", "_requiredCount": 2,
                "_requiredChipTag": "Board/Tags#Key"})"));
    }

    // Gives the helper a container with room for `size` cells and returns the positions in the
    // order it chose them, so tests can check priority as well as membership.
    std::vector<Vector2Int> CellsToImpact(int size) {
        RequirementHelper::Cells cells(size);
        helper->FindCellsToImpact(nullptr, cells);
        std::vector<Vector2Int> positions;
        for (const Ref<CellComponent>& cell : cells) {
            positions.push_back(cell->GridPosition());
        }
        return positions;
    }

    Ref<ChipFallingConsumptionRequirementHelper> helper;
};

using Positions = std::vector<Vector2Int>;

TEST_F(ChipFallingConsumptionRequirementHelperTest, TheCellsToHitAreTheFilledOnesBelowTheKeys) {
    BuildWithHelper({"vK v.", "va vd", "vb v#"});
    EXPECT_TRUE(helper->IsCellToImpact(CellAt(0, 1), nullptr));
    EXPECT_TRUE(helper->IsCellToImpact(CellAt(0, 0), nullptr));
    EXPECT_FALSE(helper->IsCellToImpact(CellAt(0, 2), nullptr));
    EXPECT_FALSE(helper->IsCellToImpact(CellAt(1, 2), nullptr));
    // Below the key only by a side step, which a walk takes only where it cannot go straight.
    EXPECT_FALSE(helper->IsCellToImpact(CellAt(1, 1), nullptr));
    // The same cell passed above with no impact kind given; naming the Exit kind rules it out.
    EXPECT_FALSE(helper->IsCellToImpact(CellAt(0, 1), Assets::Load<ImpactType>("Board/Impacts#Exit")));
    // There is room for five but just two cells qualify, the nearer to the key first.
    EXPECT_EQ(CellsToImpact(5), (Positions{{0, 1}, {0, 0}}));
}

TEST_F(ChipFallingConsumptionRequirementHelperTest, AFullContainerTakesTheCellsBelowTheFirstKeysOfTheGrid) {
    BuildWithHelper({"vK vK", "va vd", "vb vc"});
    EXPECT_EQ(CellsToImpact(1), (Positions{{0, 1}}));
    // Column 0 is used up before column 1 starts: (0,1) and (0,0) below the first key, then (1,1)
    // below the second. The fourth candidate, (1,0), finds no room.
    EXPECT_EQ(CellsToImpact(3), (Positions{{0, 1}, {0, 0}, {1, 1}}));
    EXPECT_EQ(CellsToImpact(0), Positions{});
}

TEST_F(ChipFallingConsumptionRequirementHelperTest, ATargetCellWatchesTheNearestKeyAboveIt) {
    BuildWithHelper({"vK", "va", "vb"});
    // Upstream is known to gravity once it runs.
    StartGravity();
    // The nearest key above (0,0) stands two cells up, at (0,2), with another chip between.
    const auto info = helper->CreateTargetCellInfo(CellAt(0, 0));
    int changes = 0;
    info->RequiredElementChanged += [&changes] { ++changes; };
    // Brings the key down to (0,1). Two cells change their chips, yet the watcher must report
    // once.
    CellAt(0, 2)->SwapChipsSilently(CellAt(0, 1));
    EXPECT_EQ(changes, 1);
    info->Dispose();
    // Moves the key back up, which would raise the count to 2 if the disposed info were still
    // listening.
    CellAt(0, 2)->SwapChipsSilently(CellAt(0, 1));
    EXPECT_EQ(changes, 1);
}

}
}
