#pragma once

#include "Core/Core.h"
#include "Match3/Requirements/RequirementHelpers/RequirementHelper.h"

namespace Kestrane::Match3::Runtime::inline Impacting {
class ImpactType;
}

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}
namespace Kestrane::Match3::Runtime::inline ChipTags {
class ChipTag;
}
namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}
namespace Kestrane::Match3::Runtime::inline Requirements {
class ChipCleanupRequirement;
class Requirement;
}

namespace Kestrane::Match3::Runtime::inline Requirements {

/// Base of the helpers whose targets are the unconsumed chips with one tag.
class ChipTagRequirementHelper : public RequirementHelper, public virtual IInjectable {
public:
    static void Describe(Type<ChipTagRequirementHelper>& type);

    void InjectDependencies(DependencyContainer& container) override;

    using RequirementHelper::FindCellsToImpact;
    bool IsCellToImpact(Ref<CellComponent> cell, const std::shared_ptr<ImpactType>& impactType) const override;
    void FindCellsToImpact(const std::shared_ptr<ImpactType>& impactType, Cells& cells) const override;
    std::shared_ptr<TargetCellInfo> CreateTargetCellInfo(Ref<CellComponent> cell) const override;

    /// These throw `NotSupportedError`, unless the kind takes part in the weighing.
    void RegisterWeightCriterion() override;
    void UnregisterWeightCriterion() override;

protected:
    /// Null while it has no requirement of its kind; then it has no targets.
    virtual std::shared_ptr<ChipTag> TargetTag() const = 0;
    GridSystem& GetGrid() const { return *_grid; }

private:
    Ref<GridSystem> _grid;
};

/// For the goal of clearing the board of a tag.
class ChipCleanupRequirementHelper final : public ChipTagRequirementHelper {
public:
    void Initialize(const std::shared_ptr<Requirement>& requirement) override;

private:
    std::shared_ptr<ChipTag> TargetTag() const override;

    std::shared_ptr<ChipCleanupRequirement> _requirement;
};

/// For a goal about the chips of a tag that its template names.
class ChipImpactRequirementHelper final : public ChipTagRequirementHelper {
public:
    static void Describe(Type<ChipImpactRequirementHelper>& type);

    void Initialize(const std::shared_ptr<Requirement>& /*requirement*/) override {}
    bool IsCellToImpact(Ref<CellComponent> cell, const std::shared_ptr<ImpactType>& impactType) const override;

private:
    std::shared_ptr<ChipTag> TargetTag() const override { return _chipTag; }

    std::shared_ptr<ChipTag> _chipTag;
};

}
