/*
 * Adds up the weight of a board through three levels of containers, each of which sums the
 * criteria registered with it. The cell and chip calculators are both a container and a criterion
 * of the level above, so a call on the root reaches the lowest criteria through them. A calculator
 * joins its injected parent in Init and leaves it in Dispose, so injection has to come before
 * Init.
 */
#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}
namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}

namespace Kestrane::Match3::Runtime::inline PlayerActions {

/// Weighs the board as the impacts on it stand.
class IImpactWeightCriterion {
public:
    virtual ~IImpactWeightCriterion() = default;

    virtual float CalculateImpactWeight() = 0;
};

// Weighs a single cell. The cell calculator asks it only about cells that hold a consumed chip.
class ICellImpactWeightCriterion {
public:
    virtual ~ICellImpactWeightCriterion() = default;

    virtual float CalculateImpactWeight(Ref<CellComponent> cell) = 0;
};

// Weighs a single chip. The chip calculator answers for an empty cell itself, so it passes no null
// here.
class IChipImpactWeightCriterion {
public:
    virtual ~IChipImpactWeightCriterion() = default;

    virtual float CalculateImpactWeight(Ref<ChipComponent> chip) = 0;
};

/// One level of the tree of criteria: board, cell, chip.
template <class TCriterion>
class BaseImpactWeightCriteriaContainer : public BaseBehaviour {
public:
    static void Describe(Type<BaseImpactWeightCriteriaContainer>& type) { type.template Is<BaseBehaviour>(); }

    // A view of the live list, not a copy, so it is not to be held across a registration or
    // removal.
    const std::vector<Ref<TCriterion>>& Criteria() const { return _criteria; }
    /// A criterion registered twice counts twice.
    void RegisterCriterion(Ref<TCriterion> criterion) { _criteria.push_back(criterion); }

    // Takes out the first match only, so a criterion registered twice needs two calls. One that is
    // not in the list is ignored.
    void UnregisterCriterion(Ref<TCriterion> criterion) {
        if (const auto found = std::ranges::find(_criteria, criterion); found != _criteria.end()) {
            _criteria.erase(found);
        }
    }

protected:
    // The pack is empty for the board and holds one cell or chip on the lower levels, which lets
    // one loop serve all three interfaces. Without criteria the sum is 0. A criterion must not
    // register or unregister with this same container while it is being asked, as that would
    // invalidate the loop's iterators.
    float Sum(const auto&... subject) const {
        float weight = 0;
        for (const Ref<TCriterion>& criterion : _criteria) {
            weight += criterion->CalculateImpactWeight(subject...);
        }
        return weight;
    }

private:
    std::vector<Ref<TCriterion>> _criteria;
};

// The root of the tree: it has no parent and is no criterion itself.
class ImpactWeightSystem final : public BaseImpactWeightCriteriaContainer<IImpactWeightCriterion> {
public:
    float CalculateWeight() const { return Sum(); }
};

/// Sums its criteria over the cells of the current zone whose chip is consumed. A merely scheduled impact consumes
/// nothing, so a board at rest weighs 0.
class CellImpactWeightCalculator final : public BaseImpactWeightCriteriaContainer<ICellImpactWeightCriterion>,
                                         public IImpactWeightCriterion,
                                         public virtual IInjectable,
                                         public virtual IInitable,
                                         public virtual IDisposable {
public:
    void InjectDependencies(DependencyContainer& container) override;
    // Until this has run, the root's sum leaves the cells out.
    void Init() override { _parent->RegisterCriterion(this); }
    void Dispose() override;

    float CalculateImpactWeight() override;

private:
    Ref<ImpactWeightSystem> _parent;
    Ref<GridSystem> _gridSystem;
};

/// Sums its criteria for a cell's chip.
class ChipImpactWeightCalculator final : public BaseImpactWeightCriteriaContainer<IChipImpactWeightCriterion>,
                                         public ICellImpactWeightCriterion,
                                         public virtual IInjectable,
                                         public virtual IInitable,
                                         public virtual IDisposable {
public:
    void InjectDependencies(DependencyContainer& container) override;
    void Init() override { _parent->RegisterCriterion(this); }
    void Dispose() override;

    float CalculateImpactWeight(Ref<CellComponent> cell) override;

private:
    // The cell level rather than the root, which is why chips are weighed only in the cells
    // selected there.
    Ref<CellImpactWeightCalculator> _parent;
};

}
