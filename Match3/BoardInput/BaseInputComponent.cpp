/*
 * Collects the presenters of the grid's cells each time an input is enabled, so that subclasses
 * can subscribe to them. An override of OnEnable has to call this one before it reads
 * CellPresenters.
 */
#include "Match3/BoardInput/BaseInputComponent.h"

#include "Match3/Cell/CellComponent.h"
#include "Match3/Cell/CellPresenter.h"
#include "Match3/Grid/GridSystem.h"

namespace Kestrane::Match3::Runtime::inline BoardInput {

KESTRANE_TYPE(BaseInputComponent);

void BaseInputComponent::Describe(Type<BaseInputComponent>& type) {
    type.Is<BaseBehaviour, IInjectable>();
}

void BaseInputComponent::InjectDependencies(DependencyContainer& container) {
    _grid = container.Resolve<GridSystem>();
}

void BaseInputComponent::OnEnable() {
    // Without this, enabling the input again would list each presenter twice.
    _cellPresenters.clear();
    for (const auto& cell : _grid->Cells()) {
        _cellPresenters.push_back(cell->Presenter());
    }
}

void BaseTapInput::Describe(Type<BaseTapInput>& type) {
    type.Is<BaseInputComponent>();
}

}
