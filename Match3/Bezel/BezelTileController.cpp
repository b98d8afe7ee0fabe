/*
 * Makes a border follow a chip: attaching paints its cell, a cell change erases the old one and
 * paints the new, and detaching erases. These automatic moves go through MoveBorder, which does
 * nothing while a manual controller is registered. The manual controller calls Mark directly and
 * so gets past that check. Disposing it restores the fader's state and lets automatic moves
 * resume, without redrawing anything itself.
 */
#include "Match3/Bezel/BezelTileController.h"

#include "Match3/Bezel/BezelBrush.h"
#include "Match3/Bezel/BezelSystem.h"
#include "Match3/Bezel/TilemapFader.h"
#include "Match3/Cell/CellComponent.h"

namespace Kestrane::Match3::Runtime::inline Bezel {

KESTRANE_TYPE(BezelTileController);

// Dependencies must be injected by now and the brush must have a tile map, since both are
// dereferenced. The fader is optional.
BezelTileController::BezelTileManualController::BezelTileManualController(BezelTileController& controller)
    : _controller(&controller),
      _fader(controller._bezelSystem->GetTilemapByBrush(controller._brush)->GetComponent<TilemapFader>()),
      _faderInitialActivity(_fader && _fader->IsEnabled()) {}

void BezelTileController::BezelTileManualController::Dispose() {
    if (_fader) {
        _fader->SetEnabled(_faderInitialActivity);
    }
    // Clearing the link first makes a repeated Dispose skip the release.
    if (const Ref<BezelTileController> controller = std::exchange(_controller, nullptr)) {
        // This may drop the last reference to this object, so no member may be used after it.
        controller->ReleaseManualController();
    }
}

void BezelTileController::BezelTileManualController::Mark(const Ref<CellComponent>& cell, bool isPainted,
                                                          bool withFading) const {
    // The fader's state is changed for this one stroke and then put back, so withFading does not
    // carry over to later ones.
    const bool wasFading = _fader && _fader->IsEnabled();
    if (_fader) {
        _fader->SetEnabled(withFading);
    }
    _controller->Mark(cell, isPainted);
    if (_fader) {
        _fader->SetEnabled(wasFading);
    }
}

void BezelTileController::Describe(Type<BezelTileController>& type) {
    type.Is<ChipViewPart, IInjectable, IDisposable>().Field("_brush", &BezelTileController::_brush);
}

void BezelTileController::InjectDependencies(DependencyContainer& container) {
    _bezelSystem = container.Resolve<BezelSystem>();
}

void BezelTileController::Dispose() {
    // The local pointer keeps the manual controller alive while its Dispose calls back into
    // ReleaseManualController.
    if (const auto manualController = std::exchange(_manualController, nullptr)) {
        manualController->Dispose();
    }
}

std::shared_ptr<BezelTileController::BezelTileManualController> BezelTileController::ControlManually() {
    _manualController = std::make_shared<BezelTileManualController>(*this);
    return _manualController;
}

void BezelTileController::AttachTo(ChipComponent& chip) {
    chip.CellChanged += {this, &BezelTileController::OnCellChanged};
    // There is no earlier cell to erase, and Mark ignores the null.
    MoveBorder(nullptr, chip.Cell());
}

void BezelTileController::DetachFrom(ChipComponent& chip) {
    MoveBorder(chip.Cell(), nullptr);
    chip.CellChanged -= {this, &BezelTileController::OnCellChanged};
}

void BezelTileController::OnCellChanged(Ref<ChipComponent> chip, Ref<CellComponent> oldCell) {
    MoveBorder(oldCell, chip->Cell());
}

void BezelTileController::MoveBorder(const Ref<CellComponent>& from, const Ref<CellComponent>& to) const {
    if (!IsManuallyControlled()) {
        // Erasing comes first, so corner points shared by both cells, or a move to the same cell,
        // end up painted.
        Mark(from, false);
        Mark(to, true);
    }
}

void BezelTileController::Mark(const Ref<CellComponent>& cell, bool isPainted) const {
    if (!cell || !_bezelSystem) {
        return;
    }
    if (isPainted) {
        _bezelSystem->Paint(_brush, cell->GridPosition());
    } else {
        _bezelSystem->Erase(_brush, cell->GridPosition());
    }
}

}
