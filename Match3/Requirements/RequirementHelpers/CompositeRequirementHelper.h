/*
 * Groups helpers of different kinds so that callers can treat them as a single helper. Setup takes
 * two steps, first the prefabs and then the requirement, and later calls go to the helpers in the
 * order of those prefabs.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/Requirements/RequirementHelpers/RequirementHelper.h"

namespace Kestrane::Match3::Runtime::inline Impacting {
class ImpactType;
}

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}
namespace Kestrane::Match3::Runtime::inline Requirements {
class Requirement;
}

namespace Kestrane::Match3::Runtime::inline Requirements {

/// Several helpers that answer as one.
class CompositeRequirementHelper final : public RequirementHelper, public virtual IInjectable {
public:
    void InjectDependencies(DependencyContainer& container) override;

    /// Makes its helpers, as its children, from these templates.
    void Initialize(const std::vector<Ref<RequirementHelper>>& helperPrefabs);
    // Has no effect on an empty group, so the prefabs must be given first.
    void Initialize(const std::shared_ptr<Requirement>& requirement) override;

    using RequirementHelper::FindCellsToImpact;
    bool IsCellToImpact(Ref<CellComponent> cell, const std::shared_ptr<ImpactType>& impactType) const override;
    void FindCellsToImpact(const std::shared_ptr<ImpactType>& impactType, Cells& cells) const override;
    std::shared_ptr<TargetCellInfo> CreateTargetCellInfo(Ref<CellComponent> cell) const override;
    // Reaches only the helpers present at the time; ones made later don't receive it.
    void SetRequirementWeight(float weight) override;
    void RegisterWeightCriterion() override;
    void UnregisterWeightCriterion() override;

private:
    // The order sets which helper fills a limited list of cells first.
    std::vector<Ref<RequirementHelper>> _helpers;
    // Must be injected before helpers are made from prefabs.
    Ref<Instantiator> _instantiator;
};

}
