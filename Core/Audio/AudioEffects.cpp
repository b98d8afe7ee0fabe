/*
 * Scales a playing source's volume by curves. PerformStart records the base volume, so it must
 * come before PerformUpdate. On a stop, the fade-out locks the handle and unlocks it once its
 * curve has run out.
 */
#include "Core/Audio/AudioEffects.h"

namespace Kestrane::Core::Runtime::inline Audio {

void BaseAudioEffect::Describe(Type<BaseAudioEffect>& type) {
    type.Is<BaseBehaviour>();
}

KESTRANE_TYPE(FadeInEffect);

void FadeInEffect::Describe(Type<FadeInEffect>& type) {
    type.Is<BaseAudioEffect>().Field("_duration", &FadeInEffect::_duration).Field("_curve", &FadeInEffect::_curve);
}

void FadeInEffect::PerformStart(AudioSource& source) {
    _startVolume = source.Volume();
    _isFading = true;
}

void FadeInEffect::PerformUpdate(AudioSource& source) {
    // One update past the duration still runs, to land on the curve's end. With a duration of 2,
    // time 1 evaluates the curve at 0.5 and time 2.1 at 1.
    const bool wasFading = std::exchange(_isFading, source.Time() < _duration);
    if (_isFading || wasFading) {
        source.SetVolume(_startVolume * _curve.Evaluate(_isFading ? source.Time() / _duration : 1));
    }
}

KESTRANE_TYPE(FadeOutEffect);

void FadeOutEffect::Describe(Type<FadeOutEffect>& type) {
    type.Is<BaseAudioEffect>().Field("_duration", &FadeOutEffect::_duration).Field("_curve", &FadeOutEffect::_curve);
}

void FadeOutEffect::PerformStart(AudioSource& source) {
    _startVolume = source.Volume();
    // A stop that its sound did not live to see is dropped unreleased, so that it never runs.
    _stopings.clear();
}

void FadeOutEffect::PerformUpdate(AudioSource& source) {
    const bool isStopping = !_stopings.empty();
    if (!isStopping && source.IsLooping()) {
        return;
    }
    // A requested stop fades from the moment of the request; otherwise the fade covers the clip's
    // tail. For a clip of 10 and a duration of 2, source time 9 gives 9 - 8 = 1, half of the fade.
    const float elapsed = isStopping ? static_cast<float>(FrameTime::Time() - _stopingTime)
                                     : source.Time() - (Required(source.Clip()).Length() - _duration);
    if (elapsed < 0) {
        return;
    }
    // Also true at once for a duration of 0, which avoids the division below.
    const bool isOver = elapsed >= _duration;
    source.SetVolume(_startVolume * _curve.Evaluate(isOver ? 1 : elapsed / _duration));
    if (isOver) {
        // Taken out first: a completed stop may start a sound that shapes itself with this same effect.
        for (const InvocationHandle& stop : std::exchange(_stopings, {})) {
            stop->Unlock();
        }
    }
}

void FadeOutEffect::PerformStop(AudioSource& /*source*/, const InvocationHandle& handle) {
    if (_stopings.empty()) {
        _stopingTime = FrameTime::Time();
    }
    _stopings.push_back(handle->Lock());
}

}
