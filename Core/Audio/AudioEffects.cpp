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
    _stoping = nullptr;
}

void FadeOutEffect::PerformUpdate(AudioSource& source) {
    if (!_stoping && source.IsLooping()) {
        return;
    }
    const float elapsed = _stoping ? static_cast<float>(FrameTime::Time() - _stopingTime)
                                   : source.Time() - (Required(source.Clip()).Length() - _duration);
    if (elapsed < 0) {
        return;
    }
    const bool isOver = elapsed >= _duration;
    source.SetVolume(_startVolume * _curve.Evaluate(isOver ? 1 : elapsed / _duration));
    if (isOver && _stoping) {
        std::exchange(_stoping, nullptr)->Unlock();
    }
}

void FadeOutEffect::PerformStop(AudioSource& /*source*/, const InvocationHandle& handle) {
    _stoping = handle->Lock();
    _stopingTime = FrameTime::Time();
}

}
