#include "Core/General/DataCache.h"
#include "Match3/PlayerActions/BasePlayerActionProvider.h"
#include "Match3/PlayerActions/PlayerActionCollector.h"
#include "Match3/Systems/AutoHintSystem.h"
#include "Tests/Match3/BoardFixture.h"

namespace Kestrane::Tests {
namespace {

class HintedMove final : public BaseChipPlayerAction {
public:
    Routine Execute() override { co_return; }

protected:
    float CalculateWeightInternal() override { return 1; }
};

/// Always has one move to offer.
class HintedMoveProvider final : public BasePlayerActionProvider<HintedMove> {
public:
    bool HasPlayerActions() const override { return true; }
    void CollectPlayerActions(DataCache& /*cache*/, std::vector<PlayerActionPtr>& actions) override {
        actions.push_back(std::make_shared<HintedMove>());
    }
};

KESTRANE_TYPE(HintedMove, BaseChipPlayerAction);
KESTRANE_TYPE(HintedMoveProvider, BasePlayerActionProvider<HintedMove>);

class AutoHintTest : public BoardTest {};

TEST_F(AutoHintTest, ARestThatBothUnlocksTheHintsAndSettlesTheBoardStartsOneSearchThatAMoveStops) {
    Bind(std::make_shared<PlayerActionCollector>());
    WriteContent("Test/Hints.assets.json",
                 R"({"Order": {"type": "FieldStabilizationOrder", "id": "test.order.hint", "_order": 5}})");
    BoardOptions options;
    // The board's own resting mode unlocks the hints' control as the board comes to rest, just before the board
    // tells those that wait for a rest.
    options.boardComponents = R"(, {"type": "HintedMoveProvider"},
        {"type": "AutoHintSystem", "_activityControl": "Controls/Controls#Resting", "_startDelay": 1,
         "_stabilizationOrder": "Test/Hints#Order"})";
    Build({"RR"}, options);
    const Ref<AutoHintSystem> hints = matchSystem->GetComponent<AutoHintSystem>();
    RunFrames();
    ASSERT_TRUE(stabilizationSystem->IsFieldStable());
    RunSeconds(1.5);
    ASSERT_TRUE(hints->CurrentHint()) << "a rest finds a hint after the delay";

    // The board moves, rests again, and moves once more before the delay is over.
    const auto hit = impactSystem->ScheduleImpact(CellAt(0, 0), chainImpact);
    hit->Begin();
    RunFrames();
    EXPECT_FALSE(hints->CurrentHint());
    hit->Cancel();
    RunFrames();
    ASSERT_TRUE(stabilizationSystem->IsFieldStable());
    impactSystem->ScheduleImpact(CellAt(1, 0), chainImpact)->Begin();
    RunFrames();
    ASSERT_FALSE(stabilizationSystem->IsFieldStable());
    RunSeconds(1.5);
    EXPECT_FALSE(hints->CurrentHint()) << "no search goes on while the board moves";
}

}
}
