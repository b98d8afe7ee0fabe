#pragma once

#include "Core/Core.h"
#include "Match3/Directions/Direction.h"

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}

namespace Kestrane::Match3::Runtime::inline Gravity {

/// Fits a view to the gravity of the cell that it is in, when it wakes and whenever it is carried elsewhere.
class BaseGravityViewSelector : public BaseBehaviour {
public:
    static void Describe(Type<BaseGravityViewSelector>& type);

    Ref<CellComponent> Cell() const;
    /// Outside a cell, gravity is the default.
    void UpdateView();
    void OnGravityChanged() { UpdateView(); }

protected:
    void Awake() override { UpdateView(); }
    void OnTransformParentChanged() override;

    virtual void UpdateView(Direction gravity) = 0;

private:
    /// Looked up on first use, and again once the object has been carried elsewhere.
    mutable Ref<CellComponent> _innerCell;
};

}
