/*
 * Keeps a line whose last position is live and follows the pointer, while all earlier positions
 * are pinned to cells. Pointer events update the live point and remember it, and AddChainPoint
 * turns the live slot into a pinned one and appends a new live slot at the remembered position.
 * Every position is stored relative to the line's own object, so both paths convert through
 * RelativeToLine.
 */
#include "Match3/Chain/ChainLineController.h"

#include "Engine/Input/Input.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipViews/ChipPresenter.h"

namespace Kestrane::Match3::Runtime::inline Chain {

KESTRANE_TYPE(ChainLineController);

void ChainLineController::Describe(Type<ChainLineController>& type) {
    type.Is<Component>()
        .Field("_linePrefab", &ChainLineController::_linePrefab)
        .Field("_maxChainLength", &ChainLineController::_maxChainLength);
}

void ChainLineController::Awake() {
    const Ref<GameObject> line = _linePrefab->Clone(Vector3(0), Quaternion(1, 0, 0, 0));
    _chainLineRenderer = line->GetComponent<LineRenderer>();
    _mainCamera = Camera::Main();
    // One position is the empty state: the live point alone. The methods below index with count -
    // 1 and so need at least one.
    _chainLineRenderer->SetPositionCount(1);
}

void ChainLineController::OnEnable() {
    // A press is heard too, before the chain starts under it, so that the first link runs to the finger and not to
    // wherever the last one was lifted.
    Input::PointerPressed() += {this, &ChainLineController::OnPointerUpdated};
    Input::PointerUpdated() += {this, &ChainLineController::OnPointerUpdated};
}

void ChainLineController::OnDisable() {
    Input::PointerPressed() -= {this, &ChainLineController::OnPointerUpdated};
    Input::PointerUpdated() -= {this, &ChainLineController::OnPointerUpdated};
}

void ChainLineController::AddChainPoint(Ref<CellComponent> cell, Color lineColor) {
    LineRenderer& line = *_chainLineRenderer;
    const int count = line.PositionCount();
    // With one position, slot 0 moves from the pointer to the cell, the count becomes 2, and slot
    // 1 takes over as the live point. The slot has to be pinned before the count grows, while
    // count - 1 still names the live one.
    line.SetPosition(count - 1, RelativeToLine(cell->GetTransform()->Position()));
    line.SetPositionCount(count + 1);
    line.SetPosition(count, _inputPointerPosition);
    line.OwnMaterial().SetColor(lineColor);
    if (const Ref<ChipComponent> chip = cell->Chip(); chip && chip->Presenter()) {
        chip->Presenter()->SetShadowColor(lineColor);
    }
}

void ChainLineController::RemovePreLastChainPoint() {
    // The live point is never removed: the pointer keeps writing to it.
    if (_chainLineRenderer) {
        _chainLineRenderer->SetPositionCount(std::max(_chainLineRenderer->PositionCount() - 1, 1));
    }
}

void ChainLineController::ClearChainLineRender() {
    _chainLineRenderer->SetPositionCount(1);
    _chainLineRenderer->SetPosition(0, Vector3(0));
}

void ChainLineController::OnPointerUpdated(const Pointer& pointer) {
    FollowPointer(pointer.position);
}

void ChainLineController::FollowPointer(Vector2 screenPosition) {
    if (!_chainLineRenderer || !_mainCamera) {
        return;
    }
    LineRenderer& line = *_chainLineRenderer;
    _inputPointerPosition = RelativeToLine(_mainCamera->ScreenToWorldPoint(Vector3(screenPosition, 1)));
    const int count = line.PositionCount();
    // The reach is limited only once something is pinned. With a limit of 2, a pin at (0, 0) and
    // the pointer at (3, 4), the offset has length 5 and shrinks to (1.2, 1.6). A zero offset
    // never exceeds a limit of zero or more, so it is not normalised.
    if (count > 1) {
        const Vector3 pinned = line.GetPosition(count - 2);
        Vector3 offset = _inputPointerPosition - pinned;
        if (glm::length(offset) > _maxChainLength) {
            offset = glm::normalize(offset) * _maxChainLength;
        }
        _inputPointerPosition = pinned + offset;
    }
    line.SetPosition(count - 1, _inputPointerPosition);
}

Vector3 ChainLineController::RelativeToLine(Vector3 world) const {
    const Vector3 origin = _chainLineRenderer->GetTransform()->Position();
    // Only the position is subtracted, which suffices for a line cloned without rotation. Zeroing
    // z keeps the chain flat and keeps depth out of the length check.
    return {world.x - origin.x, world.y - origin.y, 0};
}

}
