#pragma once

#include "Engine/Input/Gesture.h"

namespace Kestrane::Engine {

/// A drag. It stays with the object that was pressed, wherever the finger goes.
class TransformGesture final : public Gesture {
public:
    static void Describe(Type<TransformGesture>& type);

    Event<> TransformStarted;
    /// With the move, in pixels.
    Event<Vector2> Transformed;
    /// The finger was lifted.
    Event<> TransformCompleted;
    /// Raised instead when a running drag loses its finger: to a cancel, to lost focus or by being disabled.
    Event<> Cancelled;

private:
    bool OnPointerPress(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;
    void OnPointerRelease(const Pointer& pointer) override;
    void OnPointerCancel(const Pointer& pointer) override;
    void TryStart(const Pointer& pointer);

    /// How many pixels the finger must travel; with 0 the press itself starts the drag.
    float _threshold = 6;
    bool _isTransforming = false;
};

}
