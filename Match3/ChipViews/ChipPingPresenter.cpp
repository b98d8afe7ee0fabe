/*
 * Plays a sound and an animation when a cell that holds one of its chips is tapped. Taps come from
 * the cell's view and not from the chip, so the tap handler is carried from cell to cell as a chip
 * travels. The chips are set through SetChips or follow the parent presenter's event, and they are
 * subscribed to only while the component is active.
 */
#include "Match3/ChipViews/ChipPingPresenter.h"

#include "Core/GameControls/GameControl.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Cell/CellPresenter.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipViews/ChipAudioController.h"
#include "Match3/ChipViews/ChipPresenter.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

void ChipPingPresenter::Describe(Type<ChipPingPresenter>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_audioController", &ChipPingPresenter::_audioController)
        .Field("_audioEventName", &ChipPingPresenter::_audioEventName);
}

void ChipPingPresenter::InjectDependencies(DependencyContainer& container) {
    _gameControlsSystem = container.Resolve<GameControlsSystem>();
    _activityControl = container.Resolve<GameControl>("ChipPingActivityControl");
    _presenter = GetComponentInParent<ChipPresenter>();
    if (_presenter) {
        _presenter->PresentingChipChanged += {this, &ChipPingPresenter::OnPresentingChipChanged};
    }
}

void ChipPingPresenter::SetChips(std::vector<Ref<ChipComponent>> chips) {
    // An empty list is refused before anything changes, so the former chips stay in place.
    if (chips.empty()) {
        throw ArgumentNullError("chips");
    }
    // Old chips are let go before new ones are taken up. Going from A and B to B and C, B is
    // dropped and then added again; the other order would leave B without its handlers.
    for (const auto& chip : std::exchange(_chips, std::move(chips))) {
        Unsubscribe(chip);
    }
    for (const auto& chip : _chips) {
        Subscribe(chip);
    }
}

void ChipPingPresenter::OnEnable() {
    for (const auto& chip : _chips) {
        Subscribe(chip);
    }
}

void ChipPingPresenter::OnDisable() {
    for (const auto& chip : _chips) {
        Unsubscribe(chip);
    }
}

void ChipPingPresenter::OnDestroy() {
    if (_presenter) {
        _presenter->PresentingChipChanged -= {this, &ChipPingPresenter::OnPresentingChipChanged};
    }
}

void ChipPingPresenter::Subscribe(const Ref<ChipComponent>& chip) {
    // An inactive component does not subscribe; the chips stay in its list and OnEnable takes them
    // up.
    if (chip && IsActiveAndEnabled()) {
        chip->CellChanged += {this, &ChipPingPresenter::OnCellChanged};
        MoveTapHandler(nullptr, chip->Cell());
    }
}

void ChipPingPresenter::Unsubscribe(const Ref<ChipComponent>& chip) {
    if (chip) {
        chip->CellChanged -= {this, &ChipPingPresenter::OnCellChanged};
        MoveTapHandler(chip->Cell(), nullptr);
    }
}

void ChipPingPresenter::MoveTapHandler(const Ref<CellComponent>& from, const Ref<CellComponent>& to) {
    // Either end may be a null cell or a cell without a view, and that half is then skipped.
    if (const Ref<CellPresenter> view = from ? from->Presenter() : nullptr) {
        view->CellTapped -= {this, &ChipPingPresenter::OnCellTapped};
    }
    if (const Ref<CellPresenter> view = to ? to->Presenter() : nullptr) {
        view->CellTapped += {this, &ChipPingPresenter::OnCellTapped};
    }
}

void ChipPingPresenter::OnPresentingChipChanged(Ref<ChipComponent> newChip, Ref<ChipComponent> previousChip) {
    std::erase(_chips, previousChip);
    Unsubscribe(previousChip);
    if (newChip) {
        _chips.push_back(newChip);
        Subscribe(newChip);
    }
}

void ChipPingPresenter::OnCellChanged(Ref<ChipComponent> chip, Ref<CellComponent> previousCell) {
    // The chip already reports its new cell, so the old handler can be found only through
    // previousCell.
    MoveTapHandler(previousCell, chip->Cell());
}

void ChipPingPresenter::OnCellTapped(Ref<CellComponent> cell) {
    if (!_gameControlsSystem->IsControlInState(_activityControl, GameControl::State::Unlocked)) {
        return;
    }
    // The sound is optional, and without a controller the animation still plays.
    if (_audioController) {
        _audioController->PlaySound(_audioEventName);
    }
    PlayPingAnim(cell);
}

}
