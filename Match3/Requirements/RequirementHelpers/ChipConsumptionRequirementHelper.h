/*
 * Joins two roles around one chip requirement: finding target cells by tag, inherited from the
 * base, and weighing chips for the impact calculator. Both read the requirement set by
 * Initialize() or SetRequirement(). Registration with the calculator is a separate step that
 * callers start and Dispose() ends.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/PlayerActions/ImpactWeights.h"
#include "Match3/Requirements/RequirementHelpers/ChipTagRequirementHelper.h"

namespace Kestrane::Match3::Runtime::inline PlayerActions {
class ChipImpactWeightCalculator;
}

namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline ChipTags {
class ChipTag;
}
namespace Kestrane::Match3::Runtime::inline Requirements {
class ChipRequirement;
class Requirement;
}

namespace Kestrane::Match3::Runtime::inline Requirements {

/// Base of the helpers of chip goals, which can also give the goal's chips weight in a hint.
class ChipConsumptionRequirementHelper : public ChipTagRequirementHelper,
                                         public virtual IDisposable,
                                         public IChipImpactWeightCriterion {
public:
    static void Describe(Type<ChipConsumptionRequirementHelper>& type);

    const std::shared_ptr<ChipRequirement>& GetRequirement() const { return _requirement; }
    // Takes the chip requirement directly, without the cast in Initialize(); null leaves the
    // helper with no tag.
    void SetRequirement(std::shared_ptr<ChipRequirement> requirement) { _requirement = std::move(requirement); }

    void InjectDependencies(DependencyContainer& container) override;
    // Does nothing if the helper was never registered or has already been unregistered.
    void Dispose() override { UnregisterWeightCriterion(); }
    void Initialize(const std::shared_ptr<Requirement>& requirement) override;
    // Replaces the throwing version of the base, as does the override below.
    void RegisterWeightCriterion() override;
    void UnregisterWeightCriterion() override;
    // Returns 0 for a chip without the target tag.
    float CalculateImpactWeight(Ref<ChipComponent> chip) override;

protected:
    std::shared_ptr<ChipTag> TargetTag() const override;

private:
    // Pairs each registration with one removal, however often either method is called.
    bool _isRegisteredAsWeightCriterion = false;
    Ref<ChipImpactWeightCalculator> _chipImpactWeightCalculator;
    std::shared_ptr<ChipRequirement> _requirement;
};

/// For the usual goal: its targets are simply its chips.
class CommonChipConsumptionRequirementHelper final : public ChipConsumptionRequirementHelper {};

}
