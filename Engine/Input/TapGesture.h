#pragma once

#include "Engine/Input/Gesture.h"

namespace Kestrane::Engine {

/// One or more presses and releases in one place.
class TapGesture final : public Gesture {
public:
    static void Describe(Type<TapGesture>& type);

    CallList<> Tapped;
    /// The finger has strayed too far to be a tap, and is still down.
    Event<> Failed;

private:
    bool OnPointerPress(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;
    void OnPointerRelease(const Pointer& pointer) override;

    int _tapsRequired = 1;
    /// The longest pause between the taps of a series, in seconds.
    float _maxInterval = 0.3F;
    /// How long the finger must stay down, for a long tap.
    float _minDuration = 0;
    /// In pixels.
    float _distanceLimit = 40;

    int _tapCount = 0;
    double _pressTime = 0;
    double _releaseTime = 0;
    bool _hasStrayed = false;
};

}
