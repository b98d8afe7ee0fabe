/*
 * Gives a chip template when a remaining budget, a cap on the chips present and two chances all
 * allow it. The budget starts at zero, with which the rule gives nothing, and is worked out from
 * the goals once the level has loaded. After that each template handed out takes one from it. The
 * chances come from two curves, one over the distance to the nearest similar chip and one over the
 * number present.
 */
#include "Match3/ChipGeneration/AdvancedChipGenerationRule.h"

#include "Core/Synchronization/AnimationCurveSynchronizer.h"
#include "Core/Synchronization/State.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipTags/ChipTagContainer.h"
#include "Match3/ChipTags/ChipTagSynchronizer.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Levels/LevelBuilder.h"
#include "Match3/Levels/LevelBuilderOriginsFactory.h"
#include "Match3/Requirements/ChipConsumption/ChipConsumptionRequirement.h"
#include "Match3/Requirements/IGoalsSystem.h"

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

KESTRANE_TYPE(AdvancedChipGenerationRule, ChipGenerationRuleBase, IInitable);

void AdvancedChipGenerationRule::InjectDependencies(DependencyContainer& container) {
    ChipGenerationRuleBase::InjectDependencies(container);
    _levelBuilder = container.Resolve<LevelBuilder>();
    _goalsSystem = container.Resolve<IGoalsSystem>();
    _gridSystem = container.Resolve<GridSystem>();
    _chipTagContainer = container.ResolveOptional<ChipTagContainer>();
    _originsFactory = container.ResolveOptional<LevelBuilderOriginsFactory>();
}

void AdvancedChipGenerationRule::Init() {
    _levelBuilder->LevelLoaded += {this, &AdvancedChipGenerationRule::OnLevelLoaded};
}

void AdvancedChipGenerationRule::OnLevelLoaded() {
    // Leaves the event at its first call, so a later load does not reset a budget that is already
    // partly spent.
    _levelBuilder->LevelLoaded -= {this, &AdvancedChipGenerationRule::OnLevelLoaded};
    CalculateTotalChipsToGenerateFromRequirements();
}

void AdvancedChipGenerationRule::Sync(State& state) {
    // Without these services in the container the editor's instances take their place, so the
    // fields can be synchronized there too.
    const auto tags = _chipTagContainer ? _chipTagContainer : ChipTagContainer::InstanceEditor();
    const auto origins = _originsFactory ? _originsFactory : LevelBuilderOriginsFactory::InstanceEditor();
    state.SyncInt("maxChipsToGenerate", _maxChipsToGenerate);
    state.SyncObject("validationChipTag", _validationChipTag, ChipTagSynchronizer(tags));
    state.SyncObject("baseProbabilityCurve", _baseProbabilityCurve, AnimationCurveSynchronizer());
    state.SyncObject("distanceProbabilityCurve", _distanceProbabilityCurve, AnimationCurveSynchronizer());
    state.SyncObject("chipPrefabs", _chipPrefabs, ChipIntDictionarySynchronizer(origins));
}

Ref<ChipComponent> AdvancedChipGenerationRule::ApplyRuleChild(Ref<CellComponent> cell,
                                                              const BannedChipTags& bannedTags) {
    // A spent budget or a banned kind returns before a draw, which leaves the cell's random
    // sequence as it was.
    if (_totalChipsToGenerate <= 0 || bannedTags.Contains(_validationChipTag)) {
        return nullptr;
    }
    const int present = _gridSystem->GetCurrentAmount(_validationChipTag);
    if (present >= _maxChipsToGenerate || _chipPrefabs.IsEmpty()) {
        return nullptr;
    }
    // The pick comes before the chances, whatever they say: a level's seed relies on the order of draws.
    const std::shared_ptr<ICustomRandom>& random = cell->GetRandom();
    const Ref<ChipComponent> chip = _chipPrefabs.GetRandomChip(random);
    const float distance = CalculateShortestDistanceToSimilarChip(cell);
    // One roll, in hundredths, serves both chances, so the lower of the two decides. With chances
    // of 0.8 and 0.3 a roll of 0.5 passes the first test and fails the second.
    const float roll = static_cast<float>(Required(random).Next(0, 100)) / 100;
    if (CalculateDistanceProbability(distance) < roll) {
        return nullptr;
    }
    const float probability = CalculateProbability(present);
    // A tie counts as success, as in the test before, and the approximate comparison keeps
    // rounding from spoiling it: at a chance of 0.3 a roll of 0.3 still gives the chip.
    if (roll >= probability && !Math::Approximately(probability, roll)) {
        return nullptr;
    }
    // Counts templates handed out, not chips that stand on the field.
    --_totalChipsToGenerate;
    return chip;
}

float AdvancedChipGenerationRule::CalculateShortestDistanceToSimilarChip(Ref<CellComponent> cell) const {
    const Vector3 position = cell->GetTransform()->Position();
    // Also the result when no similar chip is found; it lies far beyond the last key, at 15, of
    // the default distance curve.
    float shortest = MaxDistance;
    for (const Ref<CellComponent>& other : _gridSystem->CellsInCurrentZone()) {
        // An empty cell has no chip to ask for tags, so the emptiness test must come first.
        if (!other->IsEmpty() && other->Chip()->Tags()->Has(_validationChipTag)) {
            shortest = std::min(shortest, glm::length(other->GetTransform()->Position() - position));
        }
    }
    return shortest;
}

// Adds up all goals for the kind and subtracts what is already there: goals for 5 and 4 with 3
// chips present leave 6 to make.
void AdvancedChipGenerationRule::CalculateTotalChipsToGenerateFromRequirements() {
    int required = 0;
    for (const auto& goal : _goalsSystem->Goals()) {
        const auto requirement = std::dynamic_pointer_cast<ChipConsumptionRequirement>(goal->BaseRequirement());
        if (requirement && requirement->RequiredChipTag() == _validationChipTag) {
            required += requirement->RequiredCount();
        }
    }
    if (required == 0) {
        // So high that counting down from it does not end the supply in play.
        _totalChipsToGenerate = std::numeric_limits<int>::max();
        return;
    }
    const int present = _gridSystem->GetCurrentAmount(_validationChipTag);
    if (required < present) {
        Log::Warning("Predefined goal chips more than required by the goal", this);
    }
    // More chips than the goals need would make this negative; zero simply stops the rule.
    _totalChipsToGenerate = std::max(required - present, 0);
}

}
