#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

/// Marks a chip as a placeholder for one of several, chosen when the level is built.
class PredefinedVariativeChip final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<PredefinedVariativeChip>& type);

    void InjectDependencies(DependencyContainer& container) override;

    int VariationId() const { return _variationId; }
    void ReplaceByChip(Ref<ChipComponent> chip) const;

private:
    int _variationId = 0;
    std::shared_ptr<Instantiator> _instantiator;
};

}
