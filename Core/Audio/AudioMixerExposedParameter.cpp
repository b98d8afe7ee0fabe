/*
 * Reads and writes one mixer parameter, either in its own units or scaled to its range. The mixer
 * holds the value itself; both setters end in SetAbsoluteValue, which clamps, writes and raises
 * ValueChanged.
 */
#include "Core/Audio/AudioMixerExposedParameter.h"

namespace Kestrane::Core::Runtime::inline Audio {

KESTRANE_TYPE(AudioMixerExposedParameter);

void AudioMixerExposedParameter::Describe(Type<AudioMixerExposedParameter>& type) {
    type.Is<BaseScriptableObject>()
        .Field("_audioMixer", &AudioMixerExposedParameter::_audioMixer)
        .Field("_exposedParameterName", &AudioMixerExposedParameter::_exposedParameterName)
        .Field("_minAbsoluteValue", &AudioMixerExposedParameter::_minAbsoluteValue)
        .Field("_maxAbsoluteValue", &AudioMixerExposedParameter::_maxAbsoluteValue)
        .Method("SetNormalizedValue", &AudioMixerExposedParameter::SetNormalizedValue);
}

float AudioMixerExposedParameter::AbsoluteValue() const {
    return Required(_audioMixer).GetFloat(_exposedParameterName);
}

void AudioMixerExposedParameter::SetAbsoluteValue(float value) {
    if (std::abs(AbsoluteValue() - value) >= 0.001F) {
        _audioMixer->SetFloat(_exposedParameterName, Math::Clamp(value, _minAbsoluteValue, _maxAbsoluteValue));
        ValueChanged.Raise();
    }
}

float AudioMixerExposedParameter::NormalizedValue() const {
    // With limits of -80 and 0, a value of -20 gives 60 / 80 = 0.75. Equal limits give 0 instead
    // of a division by zero.
    const float range = _maxAbsoluteValue - _minAbsoluteValue;
    return range == 0 ? 0 : (AbsoluteValue() - _minAbsoluteValue) / range;
}

void AudioMixerExposedParameter::SetNormalizedValue(float value) {
    SetAbsoluteValue(Math::Lerp(_minAbsoluteValue, _maxAbsoluteValue, value));
}

void AudioMixerExposedParameter::OnAfterDeserialize() {
    // Clamping needs the lower limit first, so limits entered the wrong way round are exchanged on
    // load.
    if (_minAbsoluteValue > _maxAbsoluteValue) {
        std::swap(_minAbsoluteValue, _maxAbsoluteValue);
    }
}

}
