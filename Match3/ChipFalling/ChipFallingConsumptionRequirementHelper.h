#pragma once

#include "Core/Core.h"
#include "Match3/Requirements/RequirementHelpers/ChipConsumptionRequirementHelper.h"

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}
namespace Kestrane::Match3::Runtime::inline Gravity {
class GravitySystem;
}
namespace Kestrane::Match3::Runtime::inline Impacting {
class ImpactType;
}

namespace Kestrane::Match3::Runtime::inline ChipFalling {

/// For a goal whose chips must reach an exit: its targets are the cells below them.
class ChipFallingConsumptionRequirementHelper final : public ChipConsumptionRequirementHelper {
public:
    void InjectDependencies(DependencyContainer& container) override;

    using ChipConsumptionRequirementHelper::FindCellsToImpact;
    bool IsCellToImpact(Ref<CellComponent> cell, const std::shared_ptr<ImpactType>& impactType) const override;
    void FindCellsToImpact(const std::shared_ptr<ImpactType>& impactType, Cells& cells) const override;
    /// It watches the nearest goal chip straight above the cell.
    std::shared_ptr<TargetCellInfo> CreateTargetCellInfo(Ref<CellComponent> cell) const override;

private:
    class FallingChipWatch;

    /// The cells of the zone in view that hold goal chips, in grid order.
    std::vector<Ref<CellComponent>> GoalCells() const;

    Ref<GravitySystem> _gravitySystem;
};

}
