#pragma once

#include "Core/Core.h"
#include "Engine/Collections/OrderedMap.h"
#include "Match3/MoveWeight/IWeightCriterion.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline Requirements {
class IGoalsSystem;
class RequirementHelper;
}

namespace Kestrane::Match3::Runtime::inline MoveWeight {

/// The worth of hitting its chip: the chip's base weight, and more for each open goal that wants its cell hit.
class DefaultChipMoveWeightCriterion final : public BaseBehaviour, public IWeightCriterion, public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;

    float AdditionalWeight() const { return _additionalWeight; }
    void SetAdditionalWeight(float weight) { _additionalWeight = weight; }
    float CalculateWeight() override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGoalReaching(Requirement::Instance& goal);

    Ref<IGoalsSystem> _goalsSystem;
    Ref<ChipComponent> _chip;
    /// The goals that are still open, each with its helper.
    OrderedMap<Ref<Requirement::Instance>, Ref<RequirementHelper>> _goalHelpersMap;
    float _additionalWeight = 0;
};

}
