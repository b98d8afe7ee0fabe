/*
 * Takes single chips through creation, replacement, impact and disposal on boards of one or two
 * cells, and checks the state their cells are left in. A test builds the board from strings,
 * schedules an impact on a cell through impactSystem and performs it, then looks at the cell's
 * chip and stability. Where the time between hit and end matters, a HoldingController added to the
 * chip locks the impact's end handle, and the test lets the impact finish by unlocking it and
 * running frames.
 */
#include "Core/LoadingScreens/LoadingPresenter.h"
#include "Core/MemoryManagement/LowMemoryNotificationSystem.h"
#include "Core/ResourceLoading/AssetManager.h"
#include "Core/SceneLoading/LoadingPrioritySystem.h"
#include "Core/SceneLoading/LoadingSystem.h"
#include "Core/SceneLoading/SceneAssetsDatabase.h"
#include "Match3/Chip/BlockReason.h"
#include "Match3/Chip/IImpactController.h"
#include "Match3/Impacting/ImpactPriority.h"
#include "Match3/Levels/LevelResourcesPreloader.h"
#include "Tests/Match3/BoardFixture.h"
#include "Tests/Support/Throws.h"

namespace Kestrane::Tests {
namespace {

using testing::Contains;

/// Holds every impact it plays until the test lets go.
class HoldingController final : public Object, public virtual IImpactController {
public:
    explicit HoldingController(std::shared_ptr<ImpactPriority> priority) : _priority(std::move(priority)) {}

    std::shared_ptr<ImpactPriority> GetPriority() const override { return _priority; }
    void Cancel() override {}
    void OnImpact(Ref<ChipComponent> /*chip*/, const std::shared_ptr<ImpactType>& /*impactType*/,
                  const InvocationHandle& impactEndHandle, bool& isModal) override {
        // The lock keeps the impact from ending when this call returns. The handle goes to the
        // test, which unlocks it to let the hit run to its end.
        held = impactEndHandle->Lock();
        isModal = true;
    }
    // Records the call and leaves `held` locked, so a test can still release the handle after the
    // chip is disposed.
    void ForceDestroy() override { destroyed = true; }

    // Empty until OnImpact has run, so tests assert it before they unlock through it.
    InvocationHandle held;
    bool destroyed = false;

private:
    std::shared_ptr<ImpactPriority> _priority;
};

KESTRANE_TYPE(HoldingController, Object, IImpactController);

class ChipLifetimeTest : public BoardTest {};

TEST_F(ChipLifetimeTest, AChipWhoseViewWasNeverPreloadedFailsToAppear) {
    // A real asset manager behind the board's preloader, which the chip asks for its view.
    BindNewComponent<LowMemoryNotificationSystem>();
    Bind(MakeAsset<SceneAssetsDatabase>("Test/Scenes", R"({"type": "SceneAssetsDatabase", "id": "test.scenes"})"));
    BindSceneComponents<AssetManager, LoadingSystem, LoadingPrioritySystem, LoadingPresenter>();
    Instantiate(R"({"components": [{"type": "AssetManager"}, {"type": "LoadingSystem"},
        {"type": "LoadingPrioritySystem"}, {"type": "LoadingPresenter"}]})");
    Build({"."});
    Resolve<LevelResourcesPreloader>()->InjectDependencies(Container());
    // The view's template exists as content, so the error below is about preloading and not about
    // an absent asset.
    WriteContent("Test/Views/Unloaded.template.json", R"({"name": "View", "components": []})");
    WriteContent("Test/Chips/Viewed.template.json", R"({"name": "Viewed", "components": [
        {"type": "ChipComponent", "_settings": "Test/Board#Poppable", "_viewReference": "Test/Views/Unloaded",
         "_impactingCellProcessType": "Test/Board#Impacting"},
        {"type": "ChipTagsComponent", "_tags": ["Board/Tags#Red"]},
        {"type": "ChipStatusController", "_canFallBlockReason": "Test/Board#BlockedFromFalling"},
        {"type": "ChipContainerComponent"},
        {"type": "DisposeNotifier"}]})");
    // The engine logs what a component throws as it wakes.
    GetInstantiator().Instantiate(Assets::Load<GameObject>("Test/Chips/Viewed"));
    EXPECT_THAT(TakeErrors(),
                Contains("ContentError: The view 'Test/Views/Unloaded' of chip 'Viewed' has not been preloaded"));
    Resolve<LevelResourcesPreloader>()->Dispose();
}

TEST_F(ChipLifetimeTest, AReplacementTheOldChipRejectsLeavesTheCellAsItWasAndFails) {
    Build({"k"});
    const Ref<CellComponent> cell = CellAt(0, 0);
    const Ref<ChipComponent> stubborn = cell->Chip();
    const Ref<ChipComponent> newcomer = MakeChip('R');
    // The 'k' chip turns chainImpact away, so it stays and the newcomer gets no place. The cell
    // has to drop its replacement state as part of failing, because the checks below run straight
    // after the throw, with no frames between.
    EXPECT_THROW(cell->ReplaceChip(newcomer, chainImpact), InvalidOperationError);
    EXPECT_FALSE(cell->IsInReplacement());
    EXPECT_TRUE(cell->IsStable()) << "the rejected hit ends its process";
    EXPECT_EQ(cell->Chip(), stubborn);

    // The cell no longer listens for the replacement: a later plain hit the chip rejects fails nothing.
    EXPECT_NO_THROW(impactSystem->ScheduleImpact(cell, chainImpact)->Perform());
    EXPECT_EQ(cell->Chip(), stubborn);
    EXPECT_TRUE(cell->IsStable());
}

TEST_F(ChipLifetimeTest, AForcedReplacementABlockedChipRejectsTakesTheForcedKindBackFromIt) {
    Build({"R"});
    const Ref<CellComponent> cell = CellAt(0, 0);
    const Ref<ChipComponent> blocked = cell->Chip();
    const auto exit = LoadImpactType("Exit");
    // The chip must refuse this kind by itself to begin with. Otherwise the same check after the
    // failure could not tell a lent kind from one the chip takes anyway.
    ASSERT_FALSE(blocked->CanBeImpacted(exit));
    // The block makes the chip refuse even a kind it has been lent, which is how the forced
    // replacement comes to fail.
    blocked->StatusController()->HandleBlock(true, Assets::Load<BlockReason>("Test/Board#BlockedFromFalling"));

    EXPECT_THROW(cell->ForceReplaceChip(MakeChip('G'), exit), InvalidOperationError);
    EXPECT_FALSE(cell->IsInReplacement());
    EXPECT_FALSE(blocked->CanBeImpacted(exit)) << "the kind was lent for the replacement only";

    // Once free again, the chip still turns that kind away.
    blocked->StatusController()->HandleBlock(false, Assets::Load<BlockReason>("Test/Board#BlockedFromFalling"));
    // With the block lifted, the refusal has to come from the chip's own kinds. A kind left over
    // from the failed replacement would let this hit through.
    impactSystem->ScheduleImpact(cell, exit)->Perform();
    RunFrames();
    EXPECT_EQ(cell->Chip(), blocked);
}

TEST_F(ChipLifetimeTest, OnlyAKindOfChipWithAnImpactingProcessKeepsItsCellBusyWhileItsHitIsHeld) {
    Build({".."});
    // Sets no `_impactingCellProcessType`, so a hit on this chip gives its cell no process to stay
    // busy with.
    WriteContent("Test/Chips/Unprocessed.template.json", R"({"name": "Unprocessed", "components": [
        {"type": "ChipComponent", "_settings": "Test/Board#Poppable"},
        {"type": "ChipTagsComponent", "_tags": ["Board/Tags#Red"]},
        {"type": "ChipStatusController", "_canFallBlockReason": "Test/Board#BlockedFromFalling"}]})");
    const auto priority = MakeAsset<ImpactPriority>(
        "Test/Priority", R"({"type": "ImpactPriority", "id": "test.priority.holding", "_value": 5})");
    // The index is both the column and the expected result: chip 0 leaves its cell unstable while
    // its hit is held, and chip 1 leaves its cell stable.
    const std::array chips{MakeChip('R'), GetInstantiator()
                                              .Instantiate(Assets::Load<GameObject>("Test/Chips/Unprocessed"))
                                              ->GetComponent<ChipComponent>()};
    for (int x = 0; x < 2; ++x) {
        SCOPED_TRACE(chips[x]->Name());
        const Ref<CellComponent> cell = CellAt(x, 0);
        cell->InsertChip(chips[x], GenerationSource::Instantiation);
        // Each chip gets a new controller, so `held` starts empty and the assertion below proves
        // that this chip's own impact arrived.
        auto controller = std::make_shared<HoldingController>(priority);
        chips[x]->AddImpactController(controller);

        impactSystem->ScheduleImpact(cell, chainImpact)->Perform();
        ASSERT_TRUE(controller->held);
        EXPECT_EQ(cell->IsStable(), x == 1) << "busy only with a process to hold it by";
        // Both kinds end alike: after the release and some frames, the cell is stable and empty.
        controller->held->Unlock();
        RunFrames();
        EXPECT_TRUE(cell->IsStable());
        EXPECT_FALSE(cell->Chip());
    }
}

TEST_F(ChipLifetimeTest, AChipDisposedInTheMiddleOfItsImpactFreesItsCell) {
    Build({"R"});
    const Ref<CellComponent> cell = CellAt(0, 0);
    const Ref<ChipComponent> chip = cell->Chip();
    const auto priority = MakeAsset<ImpactPriority>(
        "Test/Priority", R"({"type": "ImpactPriority", "id": "test.priority.holding", "_value": 5})");
    auto controller = std::make_shared<HoldingController>(priority);
    chip->AddImpactController(controller);

    impactSystem->ScheduleImpact(cell, chainImpact)->Perform();
    RunFrames();
    ASSERT_TRUE(controller->held);
    EXPECT_FALSE(cell->IsStable()) << "the held impact keeps the cell busy";

    // Disposal reaches the controller through ForceDestroy and frees the cell at once, with no
    // frames run and the end handle still locked.
    chip->Dispose();
    EXPECT_TRUE(controller->destroyed);
    EXPECT_TRUE(cell->IsStable());
    // A release that comes after the disposal must not make the cell busy again.
    controller->held->Unlock();
    RunFrames();
    EXPECT_TRUE(cell->IsStable());
}

}
}
