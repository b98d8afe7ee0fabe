/*
 * Swaps placeholder chips on a built level for real chips drawn by weight. Init registers the
 * system as a build stage, Sync passes the list of variations through the level data, and
 * OnLevelBuilt then goes over the grid and hands each matching placeholder to Apply. The
 * variations are the state these steps share, so Sync has to fill them before OnLevelBuilt runs.
 * Dispose takes the stage off the builder again.
 */
#include "Match3/ChipGeneration/PredefinedVariativeChipGenerationSystem.h"

#include "Core/Synchronization/State.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipGeneration/GenerationSystem.h"
#include "Match3/ChipGeneration/PredefinedVariativeChip.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Levels/LevelBuilder.h"
#include "Match3/Levels/LevelBuilderOriginsFactory.h"

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

namespace {

// Gives the list an object of its own in the state. It refers to the list and doesn't own it, so
// it must not outlive the system; Sync keeps it as a local for that reason.
class VariationsNode final : public ISynchronizable {
public:
    VariationsNode(std::vector<PredefinedVariativeChipGenerationSystem::ChipsVariation>& variations,
                   std::shared_ptr<LevelBuilderOriginsFactory> origins)
        : _variations(variations), _origins(std::move(origins)) {}

    void Sync(State& state) override {
        state.SyncObjectList("ChipsVariationCollection", _variations, ChipsVariationSynchronizer(_origins));
    }

private:
    std::vector<PredefinedVariativeChipGenerationSystem::ChipsVariation>& _variations;
    std::shared_ptr<LevelBuilderOriginsFactory> _origins;
};

}

NodePtr ChipsVariationSynchronizer::Serialize(
    const PredefinedVariativeChipGenerationSystem::ChipsVariation& variation) {
    const auto node = std::make_shared<DictionaryNode>(NodeId);
    node->SetValue<int>(VariationId, variation.variationId);
    node->SetNode(ChipWeightsId, _weights.Serialize(variation.weights));
    return node;
}

PredefinedVariativeChipGenerationSystem::ChipsVariation ChipsVariationSynchronizer::Deserialize(const NodePtr& node) {
    const auto& dictionary = NodeAs<DictionaryNode>(node);
    PredefinedVariativeChipGenerationSystem::ChipsVariation variation;
    variation.variationId = dictionary.GetValue<int>(VariationId);
    variation.weights = _weights.Deserialize(dictionary.GetNode(ChipWeightsId));
    return variation;
}

KESTRANE_TYPE(PredefinedVariativeChipGenerationSystem, BaseBehaviour, ILevelBuildStage, IInitable, IInjectable,
              IDisposable);

void PredefinedVariativeChipGenerationSystem::InjectDependencies(DependencyContainer& container) {
    _generationSystem = container.Resolve<GenerationSystem>();
    _gridSystem = container.Resolve<GridSystem>();
    _levelBuilder = container.Resolve<LevelBuilder>();
    // Optional, because Sync can fall back to another factory when the container has none.
    _originsFactory = container.ResolveOptional<LevelBuilderOriginsFactory>();
}

void PredefinedVariativeChipGenerationSystem::Init() {
    _levelBuilder->RegisterBuildStage(this);
}

void PredefinedVariativeChipGenerationSystem::Dispose() {
    // The builder is empty if injection never ran, and then there is no stage to take off.
    if (_levelBuilder) {
        _levelBuilder->UnregisterBuildStage(this);
    }
}

void PredefinedVariativeChipGenerationSystem::Sync(Level& /*level*/, State& state) {
    VariationsNode node(_chipsVariations,
                        _originsFactory ? _originsFactory : LevelBuilderOriginsFactory::InstanceEditor());
    state.SyncObject("PredefinedVariativeChipGenerationSystem", node);
}

void PredefinedVariativeChipGenerationSystem::OnLevelBuilt() {
    // Both loops walk copies, so a replacement that changes either list can't break the iteration.
    // A cell is looked at once per variation: with ids 1 and 2, a placeholder of id 2 is passed
    // over in the first round and replaced in the second.
    for (const ChipsVariation& variation : std::vector(_chipsVariations)) {
        for (const Ref<CellComponent>& cell : std::vector(_gridSystem->Cells())) {
            // Inactive children are searched too, so a placeholder that is switched off is still
            // found.
            const auto placeholder = cell->GetComponentInChildren<PredefinedVariativeChip>(Inactive::Include);
            if (placeholder && placeholder->VariationId() == variation.variationId) {
                Apply(placeholder);
            }
        }
    }
}

void PredefinedVariativeChipGenerationSystem::Apply(Ref<PredefinedVariativeChip> placeholder) const {
    // If two entries share an id, the first one supplies the weights.
    const auto variation =
        std::ranges::find(_chipsVariations, placeholder->VariationId(), &ChipsVariation::variationId);
    if (variation == _chipsVariations.end()) {
        return;
    }
    const Ref<ChipComponent> chipTemplate = variation->weights.GetRandomChip();
    if (!chipTemplate) {
        return;
    }
    const Ref<ChipComponent> chip = _generationSystem->InstantiateChip(chipTemplate, Vector3(0, 0, 0));
    // It has been announced now, and must not be counted again when the field is first filled.
    _generationSystem->RecordOtherSourceGeneratedChip(chip);
    // The placeholder gives way last, once its successor exists, so both early returns above leave
    // it untouched.
    placeholder->ReplaceByChip(chip);
}

}
