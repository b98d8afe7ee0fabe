#pragma once

#include "Core/Containers/FixedSizeContainer.h"
#include "Core/Core.h"
#include "Match3/Impacting/ImpactType.h"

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

/// Knows which cells matter for one goal. The zone check and the weighing of moves ask it.
class RequirementHelper : public BaseBehaviour {
public:
    /// Watches one target cell.
    class TargetCellInfo : public Object, public virtual IDisposable {
    public:
        /// What the goal wanted there has moved to another cell.
        Event<> RequiredElementChanged;

        Ref<CellComponent> Cell() const { return _cell; }
        void Dispose() override {}

    protected:
        explicit TargetCellInfo(Ref<CellComponent> cell) : _cell(cell) {}

        void HandleRequiredElementChanged() const { RequiredElementChanged.Raise(); }

    private:
        Ref<CellComponent> _cell;
    };

    using Cells = FixedSizeContainer<Ref<CellComponent>>;
    using TargetCellInfos = FixedSizeContainer<std::shared_ptr<TargetCellInfo>>;

    static void Describe(Type<RequirementHelper>& type);

    float RequirementWeight() const { return _requirementWeight; }
    virtual void SetRequirementWeight(float weight) { _requirementWeight = weight; }

    virtual void Initialize(const std::shared_ptr<Requirement>& requirement) = 0;
    // No impact type stands for any impact.
    virtual bool IsCellToImpact(Ref<CellComponent> cell, const std::shared_ptr<ImpactType>& impactType) const = 0;
    /// Adds target cells of the current zone until the container is full.
    virtual void FindCellsToImpact(const std::shared_ptr<ImpactType>& impactType, Cells& cells) const = 0;
    void FindCellsToImpact(const std::shared_ptr<ImpactType>& impactType, TargetCellInfos& infos) const;
    virtual std::shared_ptr<TargetCellInfo> CreateTargetCellInfo(Ref<CellComponent> cell) const = 0;

    /// Joins the weighing of impacts on chips.
    virtual void RegisterWeightCriterion() = 0;
    virtual void UnregisterWeightCriterion() = 0;

private:
    float _requirementWeight = 0;
};

}
