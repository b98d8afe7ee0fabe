/*
 * Draws a chip for a cell from a weighted table, after leaving out the chips that carry a banned
 * tag. Sync fills the table from the state under "chipWeights", and ApplyRuleChild reads it
 * without changing it.
 */
#include "Match3/ChipGeneration/RandomChipGenerationRule.h"

#include "Core/Synchronization/State.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Levels/LevelBuilderOriginsFactory.h"

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

KESTRANE_TYPE(RandomChipGenerationRule, ChipGenerationRuleBase);

void RandomChipGenerationRule::InjectDependencies(DependencyContainer& container) {
    // The base class takes its own dependencies here, so this call has to stay.
    ChipGenerationRuleBase::InjectDependencies(container);
    _originsFactory = container.ResolveOptional<LevelBuilderOriginsFactory>();
}

void RandomChipGenerationRule::Sync(State& state) {
    const auto origins = _originsFactory ? _originsFactory : LevelBuilderOriginsFactory::InstanceEditor();
    state.SyncObject("chipWeights", _chipWeights, ChipIntDictionarySynchronizer(origins));
}

Ref<ChipComponent> RandomChipGenerationRule::ApplyRuleChild(Ref<CellComponent> cell, const BannedChipTags& bannedTags) {
    // With no bans the full table serves as it is, which saves building a copy.
    if (bannedTags.IsEmpty()) {
        return _chipWeights.GetRandomChip(cell->GetRandom());
    }
    // Filtering goes into a new table, so a ban lasts for this draw only. With weights 3, 1 and 4
    // and the last chip banned, the draw is between 3 and 1, and the first chip comes up three
    // times in four.
    ChipWeights candidates;
    for (const auto& [chip, weight] : _chipWeights) {
        const bool isBanned = std::ranges::any_of(
            bannedTags, [&candidate = chip](const ChipTagPtr& tag) { return candidate->Tags()->Has(tag); });
        if (!isBanned) {
            candidates.Add(chip, weight);
        }
    }
    return candidates.GetRandomChip(cell->GetRandom());
}

}
