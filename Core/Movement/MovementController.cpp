/*
 * Runs one tween per move and turns its progress into events. Move has the subclass create the
 * tween through StartMovement, then SetupMovement attaches completion, speed and easing.
 */
#include "Core/Movement/MovementController.h"

namespace Kestrane::Core::Runtime::inline Movement {

void MovementController::Describe(Type<MovementController>& type) {
    type.Is<BaseBehaviour>()
        .Field("_time", &MovementController::_time)
        .Field("_speed", &MovementController::_speed)
        .Field("_easing", &MovementController::_easing)
        .Field("_isOrientedByPath", &MovementController::_isOrientedByPath);
}

void MovementController::Move(Vector3 end, Ref<MovementSequence> sequence) {
    // No tween is created here, so the events are raised directly; otherwise a sequence would wait
    // for this mover forever.
    if (GetTransform()->Position() == end) {
        Updated.Raise(1);
        Finished.Raise();
        return;
    }
    _sequence = sequence;
    // With a speed set, 1 merely fills the time argument, and SetSpeed governs the pace.
    SetupMovement(StartMovement(end, _speed == 0 ? _time : 1));
}

void MovementController::Stop() {
    Tweens::Cancel(this);
}

void MovementController::SetupMovement(const Tween& descriptor) {
    descriptor.OnComplete({this, [this] { Finished.Raise(); }}).SetSpeed(_speed);
    if (HasOnUpdatedListeners()) {
        descriptor.OnUpdate({this, &MovementController::OnUpdated});
    }
    _easing.SetupDescriptor(descriptor);
}

void MovementController::OnUpdated(Vector3 /*value*/, float ratio) {
    Updated.Raise(ratio);
}

}
