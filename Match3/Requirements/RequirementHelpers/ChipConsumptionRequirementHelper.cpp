/*
 * Gives the chips of a chip goal a weight, so that impacts on them can be compared. Initialize()
 * picks the requirement, whose tag then selects the chips and whose count scales the weight. The
 * calculator receives a pointer to this helper on registration, so injection must come first and
 * the helper must be unregistered before it is destroyed.
 */
#include "Match3/Requirements/RequirementHelpers/ChipConsumptionRequirementHelper.h"

#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipTags/ChipTag.h"
#include "Match3/Requirements/ChipRequirement.h"
#include "Match3/Requirements/Requirement.h"
#include "Match3/Requirements/RequirementHelpers/RequirementUtils.h"

namespace Kestrane::Match3::Runtime::inline Requirements {

KESTRANE_TYPE(CommonChipConsumptionRequirementHelper, ChipConsumptionRequirementHelper);

void ChipConsumptionRequirementHelper::Describe(Type<ChipConsumptionRequirementHelper>& type) {
    type.Is<ChipTagRequirementHelper, IDisposable, IChipImpactWeightCriterion>();
}

void ChipConsumptionRequirementHelper::InjectDependencies(DependencyContainer& container) {
    // The base resolves the grid that its search for cells walks through.
    ChipTagRequirementHelper::InjectDependencies(container);
    _chipImpactWeightCalculator = container.Resolve<ChipImpactWeightCalculator>();
}

void ChipConsumptionRequirementHelper::Initialize(const std::shared_ptr<Requirement>& requirement) {
    // A requirement of another kind becomes null here, which also leaves TargetTag() null.
    _requirement = Cast<ChipRequirement>(requirement);
}

void ChipConsumptionRequirementHelper::RegisterWeightCriterion() {
    // The flag is set as it is read, so repeated calls register the helper once.
    if (!std::exchange(_isRegisteredAsWeightCriterion, true)) {
        _chipImpactWeightCalculator->RegisterCriterion(this);
    }
}

void ChipConsumptionRequirementHelper::UnregisterWeightCriterion() {
    if (std::exchange(_isRegisteredAsWeightCriterion, false)) {
        _chipImpactWeightCalculator->UnregisterCriterion(this);
    }
}

float ChipConsumptionRequirementHelper::CalculateImpactWeight(Ref<ChipComponent> chip) {
    // The count test also keeps the division below from dividing by zero.
    const bool isWanted = RequirementUtils::IsChipHasChipTag(TargetTag(), chip) && _requirement->RequiredCount() > 0;
    // The requirement's weight is shared among the chips it needs: a weight of 1 over 4 chips
    // gives 0.25 each, over 20 chips 0.05.
    return isWanted ? RequirementWeight() / static_cast<float>(_requirement->RequiredCount()) : 0;
}

std::shared_ptr<ChipTag> ChipConsumptionRequirementHelper::TargetTag() const {
    return _requirement ? _requirement->RequiredChipTag() : nullptr;
}

}
