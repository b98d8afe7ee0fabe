/*
 * Declares a generation rule that owns a weight table and narrows it by banned tags for each draw.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/ChipGeneration/ChipGenerationRuleBase.h"
#include "Match3/ChipGeneration/ChipWeights.h"

namespace Kestrane::Core::Runtime::inline Synchronization {
class State;
}
namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}
namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class LevelBuilderOriginsFactory;
}

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

/// Picks by weight among the chips that carry no banned tag.
class RandomChipGenerationRule final : public ChipGenerationRuleBase {
public:
    void InjectDependencies(DependencyContainer& container) override;
    void Sync(State& state) override;

    const ChipWeights& Weights() const { return _chipWeights; }

private:
    // Private, so callers reach it through the base class. Randomness comes from the cell, not
    // from the rule.
    Ref<ChipComponent> ApplyRuleChild(Ref<CellComponent> cell, const BannedChipTags& bannedTags) override;

    // Filled by Sync; a draw with bans works on a filtered copy.
    ChipWeights _chipWeights;
    // Null when the container offers none, in which case Sync uses the editor's instance.
    std::shared_ptr<LevelBuilderOriginsFactory> _originsFactory;
};

}
