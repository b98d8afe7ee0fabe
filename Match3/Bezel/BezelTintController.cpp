/*
 * Covers the visible area with the brush while any cell is highlighted, and leaves holes at those
 * cells. A counter for each cell lets highlights overlap. The first highlight, the end of the last
 * one and a change of camera size go through Redraw, which clears the map and fills it again if
 * needed. In between, holes are opened and closed one cell at a time with Erase and Paint.
 */
#include "Match3/Bezel/BezelTintController.h"

#include "Core/Cameras/AdaptiveCameraController.h"
#include "Core/Utils/DisposableAction.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Tilemap.h"
#include "Match3/Bezel/BezelBrush.h"
#include "Match3/Bezel/BezelSystem.h"
#include "Match3/Grid/GridSystem.h"

namespace Kestrane::Match3::Runtime::inline Bezel {

KESTRANE_TYPE(BezelTintController);

void BezelTintController::Describe(Type<BezelTintController>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("_brush", &BezelTintController::_brush);
}

void BezelTintController::InjectDependencies(DependencyContainer& container) {
    _bezelSystem = container.Resolve<BezelSystem>();
    _gridSystem = container.Resolve<GridSystem>();
    _cameraController = container.Resolve<AdaptiveCameraController>();
}

void BezelTintController::OnEnable() {
    _cameraController->OrthographicSizeChanged += {this, &BezelTintController::Redraw};
}

void BezelTintController::OnDisable() {
    if (_cameraController) {
        _cameraController->OrthographicSizeChanged -= {this, &BezelTintController::Redraw};
    }
}

std::shared_ptr<IDisposable> BezelTintController::HighlightCells(std::vector<Vector2Int> positions) {
    // Read before the loop, which fills the counters.
    const bool isFirst = _highlightedCellCounters.IsEmpty();
    for (const Vector2Int& position : positions) {
        // Only the step from 0 to 1 opens a hole. With two highlights on a cell the count is 2,
        // and ending one leaves 1, so the hole stays.
        if (++_highlightedCellCounters[position] == 1 && _brush) {
            _bezelSystem->Erase(_brush, position);
        }
    }
    if (isFirst) {
        Redraw();
    }
    // The positions are moved out on the first run, so running the action again finds an empty
    // list and lowers no counter twice.
    return std::make_shared<DisposableAction>(Action<>(
        this, [this, positions = std::move(positions)]() mutable { EndHighlight(std::exchange(positions, {})); }));
}

void BezelTintController::EndHighlight(const std::vector<Vector2Int>& positions) {
    for (const Vector2Int& position : positions) {
        if (--_highlightedCellCounters[position] > 0) {
            continue;
        }
        // An entry at zero must go, because Redraw and the emptiness checks take its mere presence
        // as a highlight.
        _highlightedCellCounters.Remove(position);
        if (_brush) {
            _bezelSystem->Paint(_brush, position);
        }
    }
    if (_highlightedCellCounters.IsEmpty()) {
        Redraw();
    }
}

void BezelTintController::Redraw() {
    if (!_brush) {
        return;
    }
    const Ref<Tilemap> tilemap = _bezelSystem->GetTilemapByBrush(_brush);
    tilemap->ClearAllTiles();
    if (_highlightedCellCounters.IsEmpty()) {
        return;
    }
    // One extra cell on each side covers those cut by the screen's edge: view corners in cells (0,
    // 0) and (8, 12) give x from -1 to 9 and y from -1 to 13.
    const Vector2Int min = _gridSystem->WorldToGrid(Camera::Main()->ViewportToWorldPoint({0, 0, 0})) - 1;
    const Vector2Int max = _gridSystem->WorldToGrid(Camera::Main()->ViewportToWorldPoint({1, 1, 0})) + 1;
    for (int x = min.x; x <= max.x; ++x) {
        for (int y = min.y; y <= max.y; ++y) {
            if (!_highlightedCellCounters.Contains({x, y})) {
                _bezelSystem->Paint(_brush, {x, y}, tilemap);
            }
        }
    }
}

}
