#pragma once

#include "Core/Core.h"
#include "Engine/Collections/OrderedSet.h"

namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline ChipGeneration {
class ChipGenerationRuleBase;
class ChipWeights;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class LevelResourcesPreloader;
}

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

/// Passes every chip that a rule can give to a callback.
class GenerationRulesHandler {
public:
    using RuleChipHandlingDelegate = Action<Ref<ChipComponent>>;

    explicit GenerationRulesHandler(RuleChipHandlingDelegate handleChip) : _handleChip(std::move(handleChip)) {}

    void ProcessRule(Ref<ChipGenerationRuleBase> rule) const;

private:
    void ProcessWeights(const ChipWeights& weights) const;

    RuleChipHandlingDelegate _handleChip;
};

/// Has the views preloaded of all chips that the rules on and under its object can give.
class GenerationRuleChipsPreloader final : public BaseBehaviour, public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;

    const OrderedSet<Ref<ChipComponent>>& PositiveRuleChips() const { return _positiveRuleChips; }
    void OnSync();
    void AddByRule(Ref<ChipComponent> chipTemplate);

private:
    Ref<LevelResourcesPreloader> _preloader;
    OrderedSet<Ref<ChipComponent>> _positiveRuleChips;
};

}
