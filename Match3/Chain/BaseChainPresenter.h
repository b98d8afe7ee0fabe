/*
 * Declares the interface for drawing a chain point by point, with the sparkle handled in the base.
 * Subclasses that override the two non-pure methods have to call the base versions too.
 */
#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}

namespace Kestrane::Match3::Runtime::inline Chain {

/// Draws the chain through the selected chips, with a sparkle at its first point.
class BaseChainPresenter : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<BaseChainPresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;

    virtual int PointsCount() const = 0;
    // Call this before storing the new point, as it relies on PointsCount still being zero.
    virtual void AddPoint(Ref<Transform> point);
    virtual void RemoveAllPoints();
    virtual void RemovePoints(int pointsToRemove) = 0;

private:
    Ref<GameObject> _sparklePrefab;
    Ref<GridSystem> _grid;
    std::shared_ptr<Instantiator> _instantiator;
    Ref<GameObject> _beginSparkle;
};

}
