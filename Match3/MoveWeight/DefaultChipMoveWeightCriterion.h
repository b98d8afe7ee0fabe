#pragma once

#include "Core/Core.h"
#include "Match3/MoveWeight/IWeightCriterion.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Match3::Runtime::inline Requirements {
class IGoalsSystem;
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
    void OnEnable() override;
    void OnDisable() override;
    void OnGoalReaching(Requirement::Instance& goal);

    Ref<IGoalsSystem> _goalsSystem;
    std::vector<Ref<Requirement::Instance>> _openGoals;
    float _additionalWeight = 0;
};

}
