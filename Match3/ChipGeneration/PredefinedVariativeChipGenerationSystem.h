/*
 * Keeps a level's variations, each an id with a table of chip weights, and turns them into chips
 * once the level is built. The system takes part in level building through the stage interface,
 * while the synchronizer below it converts one variation at a time between memory and the level
 * data. Both loading and saving go through Sync.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/ChipGeneration/ChipWeights.h"
#include "Match3/Levels/ILevelBuildStage.h"

namespace Kestrane::Core::Runtime::inline Synchronization {
class State;
}
namespace Kestrane::Match3::Runtime::inline ChipGeneration {
class GenerationSystem;
class PredefinedVariativeChip;
}
namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class Level;
class LevelBuilder;
class LevelBuilderOriginsFactory;
}

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

/// Replaces the layout's placeholders. It draws from the run's general source, so a level's seed does not fix them.
class PredefinedVariativeChipGenerationSystem final : public BaseBehaviour,
                                                      public virtual ILevelBuildStage,
                                                      public virtual IInitable,
                                                      public virtual IInjectable,
                                                      public virtual IDisposable {
public:
    // Ties an id to weights: a placeholder whose VariationId is 3 draws from the entry whose
    // variationId is 3.
    struct ChipsVariation {
        int variationId = 0;
        ChipWeights weights;
    };

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    LevelBuilderStageOrder StageOrder() const override {
        return LevelBuilderStageOrder::PredefinedVariativeChipGenerationSystem;
    }
    void Sync(Level& level, State& state) override;
    // Nothing to do at this point, as the placeholders are looked up only in OnLevelBuilt.
    void OnBuildingLevelSynchronized(Level& /*level*/) override {}
    void OnLevelBuilt() override;
    // Saving shares Sync with loading, so the two can't drift apart in names or structure.
    void OnLevelSaving(Level& level, State& state) override { Sync(level, state); }

    /// The placeholder stays if its variation is missing or empty.
    void Apply(Ref<PredefinedVariativeChip> placeholder) const;

private:
    std::vector<ChipsVariation> _chipsVariations;

    Ref<GenerationSystem> _generationSystem;
    Ref<GridSystem> _gridSystem;
    Ref<LevelBuilder> _levelBuilder;
    // May be null; Sync then takes the editor's instance.
    std::shared_ptr<LevelBuilderOriginsFactory> _originsFactory;
};

/// Stores a variation as {"VariationId", "ChipWeights"}.
class ChipsVariationSynchronizer final : public ISynchronizer<PredefinedVariativeChipGenerationSystem::ChipsVariation> {
public:
    // Serialize and Deserialize share these keys. Changing one makes levels stored under the old
    // key unreadable here.
    static constexpr const char* VariationId = "VariationId";
    static constexpr const char* ChipWeightsId = "ChipWeights";
    static constexpr const char* NodeId = "ChipsVariationElement";

    explicit ChipsVariationSynchronizer(std::shared_ptr<LevelBuilderOriginsFactory> origins)
        : _weights(std::move(origins)) {}

    NodePtr Serialize(const PredefinedVariativeChipGenerationSystem::ChipsVariation& variation) override;
    PredefinedVariativeChipGenerationSystem::ChipsVariation Deserialize(const NodePtr& node) override;

private:
    // Converts the nested weights, and is the part that needs the origins factory.
    ChipIntDictionarySynchronizer _weights;
};

}
