/*
 * Moves the object toward its target in each late update and raises its speed, until the rest of
 * the way fits into one step. MoveTo enables the component; StopMovement disables it and reports
 * to the callback.
 */
#include "Match3/ChipViews/ChipMover.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

KESTRANE_TYPE(ChipMover);

void ChipMover::Describe(Type<ChipMover>& type) {
    type.Is<BaseBehaviour, IInitable>()
        .Field("_speed", &ChipMover::_speed)
        .Field("_acceleration", &ChipMover::_acceleration)
        .Field("_maxSpeed", &ChipMover::_maxSpeed);
}

void ChipMover::Init() {
    ResetParameters();
    _isMoving = false;
    SetEnabled(false);
}

void ChipMover::SetMoving(bool isMoving) {
    if (std::exchange(_isMoving, isMoving) != isMoving) {
        SetEnabled(isMoving);
    }
}

void ChipMover::SetCurrentSpeed(float speed) {
    _currentSpeed = std::min(speed, _maxSpeed);
}

void ChipMover::MoveTo(Vector3 targetPosition, Action<Ref<ChipMover>> onStopped) {
    SetMoving(true);
    _onStopped = std::move(onStopped);
    _targetPosition = targetPosition;
}

void ChipMover::StopMovement() {
    SetMoving(false);
    // The mover is already at rest and its callback field empty, so the callback may call MoveTo
    // and the new flight is kept.
    std::exchange(_onStopped, nullptr)(this);
}

void ChipMover::ResetParameters() {
    SetCurrentSpeed(_speed);
}

void ChipMover::LateUpdate() {
    const Vector3 position = GetTransform()->Position();
    const Vector3 way = _targetPosition - position;
    // The step uses the speed from before this frame's gain: speed 10, acceleration 50 and 0.02 s
    // give a step of 0.2, and 11 for the next frame.
    const float step = _currentSpeed * FrameTime::DeltaTime();
    SetCurrentSpeed(_currentSpeed + _acceleration * FrameTime::DeltaTime());
    if (step >= glm::length(way) || Math::Approximately(position, _targetPosition)) {
        StopMovement();
    } else {
        GetTransform()->SetPosition(position + Math::Normalized(way) * step);
    }
}

}
