/*
 * Forwards a cell's gestures to its presenter, but only while the cell lies in the active zone.
 * Awake subscribes to zone changes and Start applies the zone that is already current; both lead
 * to FollowZone, which switches the gesture subscriptions on or off as one set. The finger's
 * position is polled every frame independently of those subscriptions, so a cell outside the zone
 * can still report that the finger is over it.
 */
#include "Match3/Cell/CellTouchController.h"

#include "Engine/Input/Collider2D.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/TapGesture.h"
#include "Engine/Input/TransformGesture.h"
#include "Engine/Rendering/Camera.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Cell/CellPresenter.h"
#include "Match3/Grid/GridZoneSystem.h"

namespace Kestrane::Match3::Runtime::inline Cell {

KESTRANE_TYPE(CellTouchController);

void CellTouchController::Describe(Type<CellTouchController>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_tapGesture", &CellTouchController::_tapGesture)
        .Field("_doubleTapGesture", &CellTouchController::_doubleTapGesture)
        .Field("_longTapGesture", &CellTouchController::_longTapGesture)
        .Field("_transformGesture", &CellTouchController::_transformGesture)
        .Field("_cell", &CellTouchController::_cell)
        .Field("_cellPresenter", &CellTouchController::_cellPresenter);
}

void CellTouchController::InjectDependencies(DependencyContainer& container) {
    _gridZoneSystem = container.Resolve<GridZoneSystem>();
}

// Injection must come first, because the zone system is used here without a check.
void CellTouchController::Awake() {
    _gridZoneSystem->ChangedZone += {this, &CellTouchController::FollowZone};
    _collider = GetComponent<Collider2D>();
}

void CellTouchController::Start() {
    FollowZone();
}

void CellTouchController::Update() {
    if (Input::TouchCount() == 0 || !Camera::Main()) {
        return;
    }
    // Every cell looks at itself first, so that the whole scene is searched only once a frame.
    const Vector2 point = Camera::Main()->ScreenToWorldPoint({Input::PointerPosition(), 0});
    // The cheap test on the cell's own collider fails for nearly every cell and spares them the
    // scene search. The second test settles overlaps: a cell whose collider contains the point
    // stays silent if the search returns another collider.
    if (_collider->OverlapPoint(point) && Physics2D::OverlapPoint(point) == _collider) {
        _cellPresenter->CellSwiped.Raise(_cellPresenter, {});
    }
}

void CellTouchController::OnDestroy() {
    SetListening(false);
    if (_gridZoneSystem) {
        _gridZoneSystem->ChangedZone -= {this, &CellTouchController::FollowZone};
    }
}

void CellTouchController::FollowZone() {
    SetListening(_cell->IsInCurrentActiveRect());
}

void CellTouchController::SetListening(bool isListening) {
    // Remembers the last state so that repeated calls change nothing. If two zone changes in a row
    // both leave the cell inside, the second returns here instead of subscribing every handler
    // again, which would raise each event twice.
    if (std::exchange(_isListening, isListening) == isListening) {
        return;
    }
    const auto listen = [&](Event<>& event, void (CellTouchController::*method)()) {
        if (isListening) {
            event += {this, method};
        } else {
            event -= {this, method};
        }
    };
    if (_tapGesture) {
        listen(_tapGesture->Tapped, &CellTouchController::OnTapped);
    }
    if (_longTapGesture) {
        listen(_longTapGesture->Tapped, &CellTouchController::OnLongTapped);
    }
    if (_transformGesture) {
        listen(_transformGesture->TransformStarted, &CellTouchController::OnSwipeStarted);
        listen(_transformGesture->TransformCompleted, &CellTouchController::OnSwipeCompleted);
        // A cancelled drag ends through the same handler as a completed one, so whoever heard the
        // start also hears an end.
        listen(_transformGesture->Cancelled, &CellTouchController::OnSwipeCompleted);
    }
}

void CellTouchController::OnTapped() {
    // The subscriptions follow the zone and not the enabled state, so each handler that can start
    // something has to check it for itself.
    if (IsEnabled()) {
        _cellPresenter->TapOnCell();
    }
}

void CellTouchController::OnLongTapped() {
    // Only the cheat panel has a use for a selected cell.
    if (IsEnabled() && Application::Settings().areCheatsAllowed) {
        _cellPresenter->CellLongTapped.Raise(_cell);
    }
}

void CellTouchController::OnSwipeStarted() {
    if (IsEnabled()) {
        _cellPresenter->CellSwipeStarted.Raise(_cellPresenter);
    }
}

void CellTouchController::OnSwipeCompleted() {
    // Also while disabled: a drag that began earlier must still end.
    _cellPresenter->CellSwipeCompleted.Raise(_cellPresenter);
}

}
