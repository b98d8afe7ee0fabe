/*
 * Shows a change of number as a tween or as one immediate step.
 */
#include "Core/Tweening/CounterTweener.h"

namespace Kestrane::Core::Runtime::inline Tweening {

void CounterTweener::Describe(Type<CounterTweener>& type) {
    type.Field("_easing", &CounterTweener::_easing)
        .Field("_easingDuration", &CounterTweener::_easingDuration)
        .Field("_deltaThreshold", &CounterTweener::_deltaThreshold);
}

void CounterTweener::Start(int from, int to, const Action<float>& updateCallback, const Action<>& completeCallback) {
    // Needed for an immediate change too, or the older tween would go on overwriting the new
    // value.
    Stop();
    // With a threshold of 1, going from 5 to 6 is immediate and from 5 to 7 is tweened. The 64-bit
    // difference cannot overflow, however far apart the two ints are.
    if (_easing.IsEnabled() && std::abs(static_cast<std::int64_t>(to) - from) > _deltaThreshold) {
        _tween = Tweens::Value(static_cast<float>(from), static_cast<float>(to), _easingDuration);
        _easing.SetupDescriptor(_tween).OnValue(updateCallback).OnComplete(completeCallback);
    } else {
        updateCallback(static_cast<float>(to));
        completeCallback();
    }
}

}
