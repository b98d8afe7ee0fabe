/*
 * Turns a finger's travel into a drag with a start, steps and one end. Press and move both try to
 * start it; release and cancel raise an end only if it was running.
 */
#include "Engine/Input/TransformGesture.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(TransformGesture);

void TransformGesture::Describe(Type<TransformGesture>& type) {
    type.Is<Gesture>().Field("_threshold", &TransformGesture::_threshold);
}

bool TransformGesture::OnPointerPress(const Pointer& pointer) {
    if (!Gesture::OnPointerPress(pointer)) {
        return false;
    }
    TryStart(pointer);
    return true;
}

void TransformGesture::OnPointerMove(const Pointer& pointer) {
    Gesture::OnPointerMove(pointer);
    // With a threshold of 6 and two moves of 4, the second starts the drag at travel 8 and reports
    // only its own 4.
    TryStart(pointer);
    if (_isTransforming) {
        Transformed.Raise(pointer.position - pointer.previousPosition);
    }
}

void TransformGesture::OnPointerRelease(const Pointer& /*pointer*/) {
    if (std::exchange(_isTransforming, false)) {
        TransformCompleted.Raise();
    }
}

void TransformGesture::OnPointerCancel(const Pointer& /*pointer*/) {
    if (std::exchange(_isTransforming, false)) {
        Cancelled.Raise();
    }
}

void TransformGesture::TryStart(const Pointer& pointer) {
    // The delegate is asked last, once the travel suffices, and again on later moves if it
    // refuses.
    if (!_isTransforming && pointer.Travel() >= _threshold && MayBegin()) {
        _isTransforming = true;
        Claim(pointer);
        TransformStarted.Raise();
    }
}

}
