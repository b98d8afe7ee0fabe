/*
 * Finds the cell around a view, remembers it and passes its gravity to the derived class's
 * UpdateView. Waking, a gravity change and a new parent all lead to that one call.
 */
#include "Match3/Gravity/BaseGravityViewSelector.h"

#include "Match3/Cell/CellComponent.h"

namespace Kestrane::Match3::Runtime::inline Gravity {

void BaseGravityViewSelector::Describe(Type<BaseGravityViewSelector>& type) {
    type.Is<BaseBehaviour>().Method("OnGravityChanged", &BaseGravityViewSelector::OnGravityChanged);
}

KESTRANE_TYPE(BaseGravityViewSelector);

Ref<CellComponent> BaseGravityViewSelector::Cell() const {
    // A search that finds no cell is not remembered, so it is repeated on the next call.
    if (_innerCell.IsEmpty()) {
        _innerCell = GetComponentInParent<CellComponent>();
    }
    return _innerCell;
}

void BaseGravityViewSelector::UpdateView() {
    const Ref<CellComponent> cell = Cell();
    UpdateView(cell ? cell->Gravity() : CellComponent::DefaultGravity);
}

void BaseGravityViewSelector::OnTransformParentChanged() {
    if (IsActiveAndEnabled()) {
        // Carried into another cell, it takes on that cell's gravity.
        _innerCell = nullptr;
        UpdateView();
    }
}

}
