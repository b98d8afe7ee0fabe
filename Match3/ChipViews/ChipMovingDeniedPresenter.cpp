/*
 * Listens for refused moves while enabled and triggers an animation on the chip view above it. The
 * moves system reports a refusal to all its listeners, so each one compares the cell with its own
 * chip's before it acts.
 */
#include "Match3/ChipViews/ChipMovingDeniedPresenter.h"

#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipViews/ChipPresenter.h"
#include "Match3/Moves/MovesSystem.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

KESTRANE_TYPE(ChipMovingDeniedPresenter);

void ChipMovingDeniedPresenter::Describe(Type<ChipMovingDeniedPresenter>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("_directionTriggerList",
                                                &ChipMovingDeniedPresenter::_directionTriggerList);
}

void ChipMovingDeniedPresenter::InjectDependencies(DependencyContainer& container) {
    _movesSystem = container.Resolve<MovesSystem>();
}

void ChipMovingDeniedPresenter::OnEnable() {
    _movesSystem->MoveDenied += {this, &ChipMovingDeniedPresenter::OnMoveDenied};
}

void ChipMovingDeniedPresenter::OnDisable() {
    if (_movesSystem) {
        _movesSystem->MoveDenied -= {this, &ChipMovingDeniedPresenter::OnMoveDenied};
    }
}

void ChipMovingDeniedPresenter::OnMoveDenied(Ref<CellComponent> cellFrom, Direction direction) {
    const Ref<ChipPresenter> presenter = GetComponentInParent<ChipPresenter>();
    // The chip's cell is read at the time of the event, so nothing has to be tracked as chips
    // move. A view without a chip ignores the refusal.
    if (presenter->Chip() && presenter->Chip()->Cell() == cellFrom) {
        presenter->SetTrigger(_directionTriggerList[direction]);
    }
}

}
