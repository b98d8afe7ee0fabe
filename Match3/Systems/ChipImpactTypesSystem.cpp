/*
 * Takes the replace impact type away from chips that count toward an open consumption goal and
 * pass the tag comparison. Each generated chip is examined at once and again whenever its tags
 * change, until it is disposed. The generation handler is attached in Init and removed in Dispose,
 * so injection must come first. Nothing here gives the impact type back, even if the goal is
 * reached later.
 */
#include "Match3/Systems/ChipImpactTypesSystem.h"

#include "Core/Notifiers/DisposeNotifier.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipGeneration/ChipGenerationHandlerOrder.h"
#include "Match3/ChipGeneration/GenerationSystem.h"
#include "Match3/ChipTags/ChipTag.h"
#include "Match3/Impacting/ImpactType.h"
#include "Match3/Requirements/ChipConsumption/ChipConsumptionRequirement.h"
#include "Match3/Requirements/IGoalsSystem.h"

namespace Kestrane::Match3::Runtime::inline Systems {

KESTRANE_TYPE(ChipImpactTypesSystem);

void ChipImpactTypesSystem::Describe(Type<ChipImpactTypesSystem>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>()
        .Field("_excludedChipTags", &ChipImpactTypesSystem::_excludedChipTags)
        .Field("_chipGenerationHandlerOrder", &ChipImpactTypesSystem::_chipGenerationHandlerOrder);
}

void ChipImpactTypesSystem::InjectDependencies(DependencyContainer& container) {
    _replaceImpactType = container.Resolve<ImpactType>("ChipReplace");
    _goalsSystem = container.Resolve<IGoalsSystem>();
    _generationSystem = container.Resolve<GenerationSystem>();
}

void ChipImpactTypesSystem::Init() {
    _generationSystem->AddChipGeneratedEventHandler({this, &ChipImpactTypesSystem::OnChipGenerated},
                                                    _chipGenerationHandlerOrder);
}

void ChipImpactTypesSystem::Dispose() {
    _generationSystem->RemoveChipGeneratedEventHandler({this, &ChipImpactTypesSystem::OnChipGenerated});
}

void ChipImpactTypesSystem::OnChipGenerated(Ref<ChipComponent> chip, GenerationSource /*source*/) {
    // Needed because the event below reports only changes made from now on.
    SubscribeOnChip(chip);
    chip->TagsSetChanged += {this, &ChipImpactTypesSystem::SubscribeOnChip};
    // Ties the tag handler to the chip's life; the captured chip tells the lambda which one to
    // detach from.
    chip->GetDisposeNotifier()->Disposing +=
        {this, [this, chip](Ref<GameObject> /*chipObject*/) {
             chip->TagsSetChanged -= {this, &ChipImpactTypesSystem::SubscribeOnChip};
         }};
}

void ChipImpactTypesSystem::SubscribeOnChip(Ref<ChipComponent> chip) {
    for (const std::shared_ptr<ChipTag>& excluded : _excludedChipTags) {
        for (const auto& goal : _goalsSystem->Goals()) {
            // The cast gives null for goals of other kinds, and these are skipped.
            const auto* consumption = Cast<ChipConsumptionRequirement::Instance>(goal.get());
            if (consumption && consumption->RequiredChipTag() != excluded && !consumption->IsReachingOrReached() &&
                consumption->IsRequirementChip(chip)) {
                TryRemoveReplaceImpactType(*chip);
                // One matching goal is enough, as the same type would be removed again.
                return;
            }
        }
    }
}

void ChipImpactTypesSystem::TryRemoveReplaceImpactType(ChipComponent& chip) const {
    // Examined again on each tag change, so a chip that no longer accepts the type is left alone.
    if (chip.StatusController()->CanBeImpacted(_replaceImpactType)) {
        chip.RemoveImpactType(_replaceImpactType);
    }
}

}
