#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class Collider2D;
class TapGesture;
class TransformGesture;
}

namespace Kestrane::Match3::Runtime::inline Grid {
class GridZoneSystem;
}

namespace Kestrane::Match3::Runtime::inline Cell {

class CellComponent;
class CellPresenter;

/// Turns the gestures on a cell of the current zone, and the finger resting on any cell, into its presenter's events.
/// While it is disabled, nothing can start on the cell.
class CellTouchController final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<CellTouchController>& type);

    void InjectDependencies(DependencyContainer& container) override;

    Ref<TapGesture> SingleTapGesture() const { return _tapGesture; }
    Ref<TapGesture> DoubleTapGesture() const { return _doubleTapGesture; }
    Ref<TapGesture> LongTapGesture() const { return _longTapGesture; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void FollowZone();
    void SetListening(bool isListening);
    void OnTapped();
    void OnLongTapped();
    void OnSwipeStarted();
    void OnSwipeCompleted();

    Ref<TapGesture> _tapGesture;
    Ref<TapGesture> _doubleTapGesture;
    Ref<TapGesture> _longTapGesture;
    Ref<TransformGesture> _transformGesture;
    Ref<CellComponent> _cell;
    Ref<CellPresenter> _cellPresenter;

    Ref<GridZoneSystem> _gridZoneSystem;
    Ref<Collider2D> _collider;
    bool _isListening = false;
};

}
