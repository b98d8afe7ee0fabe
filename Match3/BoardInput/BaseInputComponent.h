/*
 * Gives board inputs a shared list of cell presenters and, for tap inputs, a selected cell. The
 * list is rebuilt in OnEnable and stays as it is through disabling, so a subclass can unsubscribe
 * from the same presenters it subscribed to.
 */
#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
class CellPresenter;
}

namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}

namespace Kestrane::Match3::Runtime::inline BoardInput {

/// Base of the inputs, which listen to the cells that the grid has when they are enabled.
class BaseInputComponent : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<BaseInputComponent>& type);

    void InjectDependencies(DependencyContainer& container) override;

protected:
    void OnEnable() override;

    Ref<GridSystem> Grid() const { return _grid; }
    const std::vector<Ref<CellPresenter>>& CellPresenters() const { return _cellPresenters; }

private:
    Ref<GridSystem> _grid;
    std::vector<Ref<CellPresenter>> _cellPresenters;
};

class BaseTapInput : public BaseInputComponent {
public:
    static void Describe(Type<BaseTapInput>& type);

    Ref<CellComponent> SelectedCell() const { return _selectedCell; }
    // Stores the cell and nothing more; subclasses update their own visuals. A null cell means
    // that nothing is selected.
    void SetSelectedCell(Ref<CellComponent> cell) { _selectedCell = cell; }

private:
    Ref<CellComponent> _selectedCell;
};

}
