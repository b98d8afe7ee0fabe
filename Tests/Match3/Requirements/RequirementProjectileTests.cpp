/*
 * Checks that a goal's projectile gives back what it holds when its flight cannot take place or is
 * cut short. LaunchFromCell puts a chip with a view in a cell, creates the projectile kind for
 * that cell and activates it. Activate hands over a hold on an impact and a landing callback, and
 * the tests read these back as isImpactEnded and landings. Checks made before RunFrames show what
 * happens at once, and those after it show what takes a few frames.
 */
#include "Core/Invocation/DeferredInvocation.h"
#include "Match3/ChipGeneration/GenerationSource.h"
#include "Match3/ChipViews/ChipPresenter.h"
#include "Match3/Hud/RequirementViewProvider.h"
#include "Match3/Requirements/ChipConsumption/RequirementProjectile.h"
#include "Tests/Match3/BoardFixture.h"

namespace Kestrane::Tests {
namespace {

/// The two kinds of projectile, each on a template of its own.
constexpr std::array ProjectileTemplates{
    R"({"components": [{"type": "MovementSequence"}, {"type": "ConsumptionRequirementProjectilePresenter",
        "_chipStateTrigger": "Fly", "_goalFlightState": "Flying", "_projectilePrefab": "Test/Spark"}]})",
    R"({"components": [{"type": "MovementSequence"}, {"type": "ConsumptionRequirementDetachViewPresenter",
        "_chipStateTrigger": "Fly", "_goalFlightState": "Flying"}]})",
};

class RequirementProjectileTest : public BoardTest {
protected:
    /// A board of a cell for each kind of projectile, with no goal view on the display to fly to.
    void BuildBoard() {
        // An inactive provider is enough: it can be resolved, but it knows no view for a goal.
        Bind(Spawn(R"({"active": false, "components": [{"type": "RequirementViewProvider"}]})")
                 ->GetComponent<RequirementViewProvider>());
        // Named as the prefab of the first projectile template, so it must exist before that
        // projectile is created.
        WriteContent("Test/Spark.template.json", R"({"name": "Spark"})");
        Build({".."});
    }

    /// Puts a red chip in the cell, with a view whose animator enters "Flying" at the trigger "Fly".
    Ref<ChipPresenter> GiveChipWithView(int x) {
        // Made here and not by the board's rows, because the chip needs a view of its own and is
        // then paired with it through SetPresenter.
        const Ref<ChipComponent> chip = Instantiate<ChipComponent>(R"({"name": "Red", "components": [
            {"type": "ChipComponent", "_settings": "Test/Board#Poppable",
             "_impactingCellProcessType": "Test/Board#Impacting"},
            {"type": "ChipTagsComponent", "_tags": ["Board/Tags#Red"]},
            {"type": "ChipStatusController", "_canFallBlockReason": "Test/Board#BlockedFromFalling"},
            {"type": "ChipContainerComponent"}, {"type": "ViewParentController"}, {"type": "DisposeNotifier"}]})");
        EXPECT_TRUE(CellAt(x, 0)->InsertChip(chip, GenerationSource::PredefinedFieldInitialization));
        // The "any" entry lets the trigger work from whichever state is current, and the notifier
        // on the layer reports that "Flying" was entered.
        const Ref<ChipPresenter> view = Instantiate<ChipPresenter>(R"({"components": [
            {"type": "Animator", "_graph": {"parameters": {"Trigger": ["Fly"]}, "layers": {"Body": {
             "behaviours": ["AnimatorStateEnterNotifier"], "any": {"Fly": "Flying"},
             "states": {"Idle": {}, "Flying": {}}}}}},
            {"type": "ChipAnimatorController"}, {"type": "ChipPresenter", "_animatorController": "."}]})");
        chip->SetPresenter(view);
        return view;
    }

    /// Activates the projectile on the chip, holding an impact end of its own.
    void Activate(Ref<RequirementProjectile> projectile, Ref<ChipComponent> chip) {
        // StartAndRelease drops its own hold when the callback returns. If the projectile has
        // taken no lock by then, the impact ends inside this call, and otherwise it ends when the
        // projectile lets go.
        DeferredInvocation(Action<>([this] {
            isImpactEnded = true;
        })).StartAndRelease([&](const InvocationHandle& handle) {
            projectile->Activate(chip, handle, nullptr, Action<>([this] { ++landings; }));
        });
    }

    /// Starts the projectile of the given kind on the chip of cell x, whose view may have its animator off.
    Ref<RequirementProjectile> LaunchFromCell(int x, bool isAnimatorEnabled) {
        // Reset for each launch, as the tests launch both kinds in one loop.
        isImpactEnded = false;
        landings = 0;
        const Ref<ChipPresenter> view = GiveChipWithView(x);
        if (!isAnimatorEnabled) {
            // Switched off before activation, so the trigger is already refused when the
            // projectile sends it.
            view->SetAnimatorEnabled(false);
        }
        // The cell's x also picks the template, so 0 and 1 are the valid values.
        const Ref<RequirementProjectile> projectile = Instantiate<RequirementProjectile>(ProjectileTemplates.at(x));
        Activate(projectile, CellAt(x, 0)->Chip());
        return projectile;
    }

    bool isImpactEnded = false;
    int landings = 0;
};

TEST_F(RequirementProjectileTest, AProjectileForAChipWhoseViewIsGoneLandsAtOnceAndLeaves) {
    Bind(Spawn(R"({"active": false, "components": [{"type": "RequirementViewProvider"}]})")
             ->GetComponent<RequirementViewProvider>());
    // A chip made by the board's rows comes without a presenter, which is the state this test
    // needs.
    Build({"R"});
    const Ref<ChipComponent> chip = CellAt(0, 0)->Chip();
    ASSERT_FALSE(chip->Presenter()) << "as when another goal's projectile took the view first";
    const Ref<ConsumptionRequirementDetachViewPresenter> projectile =
        Instantiate<ConsumptionRequirementDetachViewPresenter>(R"({"components": [{"type": "MovementSequence"},
            {"type": "ConsumptionRequirementDetachViewPresenter", "_chipStateTrigger": "Fly",
             "_goalFlightState": "Flying"}]})");

    Activate(projectile, chip);
    // Checked before a frame has run: the impact must not wait for a flight that cannot start.
    EXPECT_TRUE(isImpactEnded) << "the hold on the chip's impact is released";
    EXPECT_EQ(landings, 1);
    // Disposal takes effect within these frames, after which the reference reads as empty.
    RunFrames();
    EXPECT_FALSE(projectile) << "the projectile is disposed";
    EXPECT_TRUE(stabilizationSystem->IsFieldStable());
}

TEST_F(RequirementProjectileTest, AViewThatRefusesTheFlightTriggerLetsTheProjectileGoAtOnce) {
    BuildBoard();
    // Runs over both kinds of projectile, each on its own cell.
    for (int x = 0; x < 2; ++x) {
        SCOPED_TRACE(ProjectileTemplates.at(x));
        const Ref<RequirementProjectile> projectile = LaunchFromCell(x, false);
        EXPECT_TRUE(isImpactEnded);
        EXPECT_EQ(landings, 1) << "a view with its animator off never enters the flight state";
        RunFrames();
        EXPECT_FALSE(projectile);
        EXPECT_TRUE(stabilizationSystem->IsFieldStable());
    }
}

TEST_F(RequirementProjectileTest, ADisposedProjectileNoLongerWaitsForItsViewsFlightState) {
    BuildBoard();
    for (int x = 0; x < 2; ++x) {
        SCOPED_TRACE(ProjectileTemplates.at(x));
        const Ref<RequirementProjectile> projectile = LaunchFromCell(x, true);
        EXPECT_FALSE(isImpactEnded) << "the chip's impact waits for the flight";
        EXPECT_EQ(landings, 0);
        // As the level's context does when the scene goes, before anything is destroyed.
        projectile->Dispose();
        // Disposal ends the impact without counting as a landing.
        EXPECT_TRUE(isImpactEnded);
        // The view is still alive and enters "Flying" during these frames. A projectile that still
        // listened would land now.
        RunFrames();
        EXPECT_EQ(landings, 0) << "the view entered its flight state after the projectile was disposed";
        EXPECT_TRUE(stabilizationSystem->IsFieldStable());
        // Dispose was called on the projectile alone, so its game object is removed here before
        // the next round.
        GetInstantiator().DisposeGameObject(projectile->GetGameObject());
    }
}

}
}
