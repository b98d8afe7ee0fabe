#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

/// Flies its object straight at a point, ever faster, and stops up to one step short of it. Enabled only in flight.
class ChipMover final : public BaseBehaviour, public virtual IInitable {
public:
    static void Describe(Type<ChipMover>& type);

    void Init() override;

    bool IsMoving() const { return _isMoving; }
    void SetMoving(bool isMoving);
    float MaxSpeed() const { return _maxSpeed; }
    float CurrentSpeed() const { return _currentSpeed; }
    void SetCurrentSpeed(float speed);

    /// A flight under way takes the new target and keeps its speed.
    void MoveTo(Vector3 targetPosition, Action<Ref<ChipMover>> onStopped);
    void StopMovement();
    void ResetParameters();

private:
    void LateUpdate() override;

    float _speed = 0;
    float _acceleration = 0;
    float _maxSpeed = std::numeric_limits<float>::max();

    Vector3 _targetPosition;
    Action<Ref<ChipMover>> _onStopped;
    float _currentSpeed = 0;
    bool _isMoving = false;
};

}
