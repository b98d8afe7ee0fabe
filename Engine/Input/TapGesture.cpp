/*
 * Counts quick, steady presses and releases, and raises the tap when a series is complete. The
 * press starts the clock, a move can spoil it and the release judges it.
 */
#include "Engine/Input/TapGesture.h"

namespace Kestrane::Engine {

KESTRANE_TYPE(TapGesture);

void TapGesture::Describe(Type<TapGesture>& type) {
    type.Is<Gesture>()
        .Field("_tapsRequired", &TapGesture::_tapsRequired)
        .Field("_maxInterval", &TapGesture::_maxInterval)
        .Field("_minDuration", &TapGesture::_minDuration)
        .Field("_distanceLimit", &TapGesture::_distanceLimit)
        .Field("_onTap", &TapGesture::Tapped);
}

bool TapGesture::OnPointerPress(const Pointer& pointer) {
    _pressTime = FrameTime::UnscaledTime();
    _hasStrayed = false;
    // With 0.3 seconds allowed, a release at 1.0 and a press at 1.2 continue the series; a press
    // at 1.4 starts a new one.
    if (_pressTime - _releaseTime > _maxInterval) {
        _tapCount = 0;
    }
    return Gesture::OnPointerPress(pointer);
}

void TapGesture::OnPointerMove(const Pointer& pointer) {
    Gesture::OnPointerMove(pointer);
    // The flag keeps `Failed` to once per press, even if the finger comes back.
    if (!_hasStrayed && pointer.Travel() > _distanceLimit) {
        _hasStrayed = true;
        Failed.Raise();
    }
}

void TapGesture::OnPointerRelease(const Pointer& /*pointer*/) {
    _releaseTime = FrameTime::UnscaledTime();
    if (_hasStrayed || _releaseTime - _pressTime < _minDuration) {
        _tapCount = 0;
    } else if (++_tapCount >= _tapsRequired) {
        _tapCount = 0;
        if (MayBegin()) {
            Tapped.Raise();
        }
    }
}

}
