/*
 * Spawns a batch of lightning objects at a source cell, waits for a fixed delay and then announces
 * the end. Launch starts the routine, and the objects it creates are kept in a shared list until
 * Dispose removes them, so they outlast the announcement.
 */
#include "Match3/Chain/ChainReactionPresenter.h"

#include "Match3/Cell/CellComponent.h"
#include "Match3/Cell/CellPresenter.h"

namespace Kestrane::Match3::Runtime::inline Chain {

KESTRANE_TYPE(ChainReactionPresenter);

void ChainReactionPresenter::Describe(Type<ChainReactionPresenter>& type) {
    type.Is<BaseBehaviour, IDisposable, IInjectable>()
        .Field("_lightningPrefab", &ChainReactionPresenter::_lightningPrefab)
        .Field("_animationDelay", &ChainReactionPresenter::_animationDelay);
}

void ChainReactionPresenter::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
}

void ChainReactionPresenter::Dispose() {
    // The list is emptied before the objects are disposed of, so a second call finds nothing left
    // to do.
    for (const Ref<GameObject>& ray : std::exchange(_rays, {})) {
        _instantiator->DisposeGameObject(ray);
    }
}

void ChainReactionPresenter::Launch(Ref<CellComponent> sourceCell,
                                    const std::vector<Ref<CellComponent>>& cellsToDestroy) {
    // Only the count is handed on, so the routine does not depend on the caller's list still
    // existing after the wait.
    StartRoutine(Animate(sourceCell, cellsToDestroy.size()));
}

Routine ChainReactionPresenter::Animate(Ref<CellComponent> sourceCell, std::size_t count) {
    const Vector3 source = sourceCell->Presenter()->GetTransform()->Position();
    for (std::size_t ray = 0; ray < count; ++ray) {
        _rays.push_back(_instantiator->Instantiate(_lightningPrefab, source, this));
    }
    // The delay is waited out once for the whole batch, and even when the count is zero, so the
    // event comes after each launch that runs to its end.
    co_await WaitForSeconds(_animationDelay);
    AnimationFinished.Raise();
}

}
