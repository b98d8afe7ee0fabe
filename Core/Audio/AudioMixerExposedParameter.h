#pragma once

#include "Core/Base/BaseScriptableObject.h"
#include "Engine/Audio/AudioMixer.h"

namespace Kestrane::Core::Runtime::inline Audio {

/// One exposed parameter of the mixer, such as a volume setting, with the range that it may take.
class AudioMixerExposedParameter final : public BaseScriptableObject {
public:
    static void Describe(Type<AudioMixerExposedParameter>& type);

    const std::string& ExposedParameterName() const { return _exposedParameterName; }

    float AbsoluteValue() const;
    /// A change of less than a thousandth is ignored.
    void SetAbsoluteValue(float value);
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    void OnAfterDeserialize() override;

    Event<> ValueChanged;

private:
    std::shared_ptr<AudioMixer> _audioMixer;
    std::string _exposedParameterName;
    float _minAbsoluteValue = 0;
    float _maxAbsoluteValue = 0;
};

}
