#pragma once

#include "Core/Core.h"
#include "Core/Synchronization/ISynchronizer.h"
#include "Core/Synchronization/Node.h"
#include "Match3/ChipGeneration/ChipGenerationRuleBase.h"

namespace Kestrane::Match3::Runtime::inline ChipGeneration {
class GenerationSystem;
}

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

/// Stores rules as their indices among the level's special rules. An index that is none is skipped.
class RulesListSynchronizer final : public ISynchronizer<ChipGenerationRuleList> {
public:
    explicit RulesListSynchronizer(Ref<GenerationSystem> generationSystem) : _generationSystem(generationSystem) {}

    NodePtr Serialize(const ChipGenerationRuleList& rules) override;
    ChipGenerationRuleList Deserialize(const NodePtr& node) override;

private:
    Ref<GenerationSystem> _generationSystem;
};

}
