#pragma once

#include "Core/Core.h"
#include "Match3/Matching/Match.h"
#include "Match3/MoveWeight/IWeightCriterion.h"
#include "Match3/Requirements/ChipRequirement.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}
namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
class GridZoneSystem;
}
namespace Kestrane::Match3::Runtime::inline Matching {
class MatchSystem;
}
namespace Kestrane::Match3::Runtime::inline Requirements {
class IGoalsSystem;
}

namespace Kestrane::Match3::Runtime::inline MoveWeight {

/// Rates a move by what it would hit, with a bonus for one that leaves the chips of the first open chip goal alone.
class MoveWeightCalculator final : public BaseBehaviour, public IWeightCalculator, public virtual IInjectable {
public:
    static void Describe(Type<MoveWeightCalculator>& type);

    void InjectDependencies(DependencyContainer& container) override;

    float Calculate(const std::vector<Ref<IWeightCriterion>>& criteria) const override;
    /// Either match may be null.
    float CalculateMatchingMoveWeight(Ref<ChipComponent> source, Ref<ChipComponent> target, const MatchPtr& sourceMatch,
                                      const MatchPtr& targetMatch) const;
    float CalculateCombinationMoveWeight(Ref<ChipComponent> source, Ref<ChipComponent> target) const {
        return CalculateDistanceBonus({source, target});
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGoalReaching(Requirement::Instance& /*goal*/) { DropGoal(); }
    void OnZoneChanged();
    void DropGoal();
    float CalculateDistanceBonus(const std::vector<Ref<ChipComponent>>& chips) const;

    float _distanceToRequiredChipWeight = 3;
    Ref<MatchSystem> _matchSystem;
    Ref<GridSystem> _gridSystem;
    Ref<GridZoneSystem> _gridZoneSystem;
    Ref<IGoalsSystem> _goalsSystem;
    /// The first chip-consumption goal that was open when this was enabled, until it is reaching.
    Ref<ChipRequirement::Instance> _consumptionGoal;
    /// Those of the current zone.
    std::vector<Ref<CellComponent>> _cells;
};

}
