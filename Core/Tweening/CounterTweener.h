#pragma once

#include "Core/Tweening/Easing.h"

namespace Kestrane::Core::Runtime::inline Tweening {

/// Runs a shown number from its old value to its new one, unless easing is off or the change is small.
/// Give the callbacks a target, so that they are skipped once it is gone.
class CounterTweener {
public:
    static void Describe(Type<CounterTweener>& type);

    /// Replaces a running count. An immediate change calls both callbacks before this returns.
    void Start(int from, int to, const Action<float>& updateCallback, const Action<>& completeCallback);
    /// The completion is not called.
    void Stop() const { _tween.Cancel(); }

private:
    Easing _easing;
    float _easingDuration = 1;
    int _deltaThreshold = 1;
    Tween _tween;
};

}
