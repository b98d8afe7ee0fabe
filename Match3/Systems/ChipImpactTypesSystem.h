#pragma once

#include "Core/Core.h"
#include "Match3/ChipGeneration/GenerationSource.h"

namespace Kestrane::Match3::Runtime::inline ChipGeneration {
class ChipGenerationHandlerOrder;
class GenerationSystem;
}
namespace Kestrane::Match3::Runtime::inline Impacting {
class ImpactType;
}

namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline ChipTags {
class ChipTag;
}
namespace Kestrane::Match3::Runtime::inline Requirements {
class IGoalsSystem;
}

namespace Kestrane::Match3::Runtime::inline Systems {

/// Keeps a chip that an open goal still needs from being replaced by a bonus chip.
class ChipImpactTypesSystem final : public BaseBehaviour,
                                    public virtual IInjectable,
                                    public virtual IInitable,
                                    public virtual IDisposable {
public:
    static void Describe(Type<ChipImpactTypesSystem>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

private:
    void OnChipGenerated(Ref<ChipComponent> chip, GenerationSource source);
    void SubscribeOnChip(Ref<ChipComponent> chip);
    void TryRemoveReplaceImpactType(ChipComponent& chip) const;

    /// Meant to hold one tag, whose goals protect nothing. With none no chip is protected; with two, no goal is
    /// excluded.
    std::vector<std::shared_ptr<ChipTag>> _excludedChipTags;
    std::shared_ptr<ChipGenerationHandlerOrder> _chipGenerationHandlerOrder;

    std::shared_ptr<ImpactType> _replaceImpactType;
    Ref<IGoalsSystem> _goalsSystem;
    Ref<GenerationSystem> _generationSystem;
};

}
