#include "Core/Invocation/DeferredInvocation.h"
#include "Match3/Hud/RequirementViewProvider.h"
#include "Match3/Requirements/ChipConsumption/RequirementProjectile.h"
#include "Tests/Match3/BoardFixture.h"

namespace Kestrane::Tests {
namespace {

class RequirementProjectileTest : public BoardTest {};

TEST_F(RequirementProjectileTest, AProjectileForAChipWhoseViewIsGoneLandsAtOnceAndLeaves) {
    Bind(Spawn(R"({"active": false, "components": [{"type": "RequirementViewProvider"}]})")
             ->GetComponent<RequirementViewProvider>());
    Build({"R"});
    const Ref<ChipComponent> chip = CellAt(0, 0)->Chip();
    ASSERT_FALSE(chip->Presenter()) << "as when another goal's projectile took the view first";
    const Ref<ConsumptionRequirementDetachViewPresenter> projectile =
        Instantiate<ConsumptionRequirementDetachViewPresenter>(R"({"components": [{"type": "MovementSequence"},
            {"type": "ConsumptionRequirementDetachViewPresenter", "_chipStateTrigger": "Fly",
             "_goalFlightState": "Flying"}]})");

    bool isImpactEnded = false;
    int landings = 0;
    DeferredInvocation(Action<>([&] { isImpactEnded = true; })).StartAndRelease([&](const InvocationHandle& handle) {
        projectile->Activate(chip, handle, nullptr, Action<>([&] { ++landings; }));
    });
    EXPECT_TRUE(isImpactEnded) << "the hold on the chip's impact is released";
    EXPECT_EQ(landings, 1);
    RunFrames();
    EXPECT_FALSE(projectile) << "the projectile is disposed";
    EXPECT_TRUE(stabilizationSystem->IsFieldStable());
}

}
}
