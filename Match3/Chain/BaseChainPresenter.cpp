/*
 * Manages the sparkle that marks where a chain begins, leaving the drawing of the chain to
 * subclasses. The first point creates the sparkle and clearing the chain disposes of it.
 */
#include "Match3/Chain/BaseChainPresenter.h"

#include "Match3/Grid/GridSystem.h"

namespace Kestrane::Match3::Runtime::inline Chain {

KESTRANE_TYPE(BaseChainPresenter);

void BaseChainPresenter::Describe(Type<BaseChainPresenter>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("_sparklePrefab", &BaseChainPresenter::_sparklePrefab);
}

void BaseChainPresenter::InjectDependencies(DependencyContainer& container) {
    _grid = container.Resolve<GridSystem>();
    _instantiator = container.Resolve<Instantiator>();
}

void BaseChainPresenter::AddPoint(Ref<Transform> point) {
    // The count comes from the subclass and must not yet include this point; otherwise it would be
    // 1 for the first point and no sparkle would appear.
    if (_sparklePrefab && PointsCount() == 0) {
        _beginSparkle = _instantiator->Instantiate(_sparklePrefab, point->Position(), _grid);
    }
}

void BaseChainPresenter::RemoveAllPoints() {
    if (const Ref<GameObject> sparkle = std::exchange(_beginSparkle, nullptr)) {
        _instantiator->DisposeGameObject(sparkle);
    }
}

}
