/*
 * Shows a parameter's silent state on a toggle while enabled, and writes the minimum or the
 * maximum back when the toggle changes.
 */
#include "Core/Audio/AudioMuteToggle.h"

#include "Engine/Interface/Toggle.h"

namespace Kestrane::Core::Runtime::inline Audio {

KESTRANE_TYPE(AudioMuteToggle);

void AudioMuteToggle::Describe(Type<AudioMuteToggle>& type) {
    type.Is<BaseBehaviour>()
        .Requires<Toggle>()
        .Field("_parameter", &AudioMuteToggle::_parameter)
        .Field("_isInvertedToggle", &AudioMuteToggle::_isInvertedToggle);
}

void AudioMuteToggle::OnEnable() {
    _toggle = GetComponent<Toggle>();
    _toggle->SetIsOn((Required(_parameter).NormalizedValue() <= 0) != _isInvertedToggle);
    // Subscribed after the toggle is set: at a normalized value of 0.5, a notice from that change
    // could reach OnToggled and push the parameter to an end of its range.
    _toggle->ValueChanged += {this, &AudioMuteToggle::OnToggled};
}

void AudioMuteToggle::OnDisable() {
    if (_toggle) {
        _toggle->ValueChanged -= {this, &AudioMuteToggle::OnToggled};
    }
}

void AudioMuteToggle::OnToggled(bool isOn) {
    _parameter->SetNormalizedValue(isOn == _isInvertedToggle ? 1 : 0);
}

}
