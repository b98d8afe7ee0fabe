/*
 * Checks that a chip's impact comes to an end even when its view cannot play the bonus
 * replacement. The helper gives a chip a view with a replacement presenter and binds the blast as
 * the bonus impact, and the test then performs a blast on the cell. If the presenter waited for an
 * animation here, the cell would stay unstable and the chip would remain.
 */
#include "Match3/ChipViews/ChipBonusReplacementPresenter.h"
#include "Match3/Impacting/ImpactPriority.h"
#include "Tests/Match3/BoardFixture.h"

namespace Kestrane::Tests {
namespace {

class ChipBonusReplacementPresenterTest : public BoardTest {
protected:
    /// A chip with a view whose animator does not run, the bonus kind being the blast.
    Ref<ChipBonusReplacementPresenter> Viewed(const Ref<ChipComponent>& chip) {
        WriteContent("Test/Priorities.assets.json", R"({
            "View": {"type": "ImpactPriority", "id": "test.priority.view", "_value": 1},
            "Bonus": {"type": "ImpactPriority", "id": "test.priority.bonus", "_value": 7}})");
        Bind(LoadImpactType("Blast"), "ChipBonusReplace");
        const auto view = Instantiate<ChipPresenter>(R"({"components": [
            {"type": "ChipPresenter", "_impactPriority": "Test/Priorities#View"},
            {"type": "ChipBonusReplacementPresenter", "_impactPriority": "Test/Priorities#Bonus"}]})");
        // The link is made in both directions, as the chip and its view each hold on to the other
        // through a separate call.
        chip->SetPresenter(view);
        view->SetChip(chip);
        return view->GetComponent<ChipBonusReplacementPresenter>();
    }
};

TEST_F(ChipBonusReplacementPresenterTest, AViewThatCannotPlayTheReplacementDoesNotHoldTheChipsImpact) {
    Build({"R"});
    const Ref<CellComponent> cell = CellAt(0, 0);
    ASSERT_TRUE(Viewed(cell->Chip()));

    impactSystem->ScheduleImpact(cell, LoadImpactType("Blast"))->Perform();
    RunFrames();
    EXPECT_TRUE(cell->IsStable()) << "nothing will ever leave the replacement's state";
    EXPECT_FALSE(cell->Chip()) << "the chip has gone, and its view with it";
}

}
}
