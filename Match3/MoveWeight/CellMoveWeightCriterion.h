#pragma once

#include "Core/Core.h"
#include "Match3/MoveWeight/IWeightCriterion.h"

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}

namespace Kestrane::Match3::Runtime::inline MoveWeight {

/// Base of what a cell itself adds to a move that hits it.
class CellMoveWeightCriterion : public BaseBehaviour, public IWeightCriterion {
public:
    static void Describe(Type<CellMoveWeightCriterion>& type);

    Ref<CellComponent> Cell() const { return _cell; }

protected:
    void Awake() override;

private:
    Ref<CellComponent> _cell;
};

}
