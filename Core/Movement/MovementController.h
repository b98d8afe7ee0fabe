#pragma once

#include "Core/Base/BaseBehaviour.h"
#include "Core/Tweening/Easing.h"

namespace Kestrane::Core::Runtime::inline Movement {

class MovementSequence;

/// One leg of a flight: it tweens its own object towards a point.
class MovementController : public BaseBehaviour {
public:
    static void Describe(Type<MovementController>& type);

    float Duration() const { return _time; }
    /// Unless it is 0, it takes the place of the duration.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    bool IsOrientedByPath() const { return _isOrientedByPath; }
    Ref<MovementSequence> Sequence() const { return _sequence; }
    void SetSequence(Ref<MovementSequence> sequence) { _sequence = sequence; }
    bool HasOnUpdatedListeners() const { return Updated.HasHandlers(); }

    /// A move to where it already is finishes before this returns.
    virtual void Move(Vector3 end, Ref<MovementSequence> sequence);
    /// Cancels every tween of its object.
    void Stop();

    /// Only raised for a move that had listeners when it began.
    Event<float> Updated;
    Event<> Finished;

protected:
    virtual Tween StartMovement(Vector3 end, float time) = 0;
    virtual void SetupMovement(const Tween& descriptor);
    virtual void OnUpdated(Vector3 value, float ratio);

private:
    float _time = 0;
    float _speed = 0;
    Easing _easing;
    bool _isOrientedByPath = false;
    Ref<MovementSequence> _sequence;
};

}
