#pragma once

#include "Core/Audio/AudioMixerExposedParameter.h"
#include "Core/Base/BaseBehaviour.h"

namespace Kestrane::Engine {
class Toggle;
}

namespace Kestrane::Core::Runtime::inline Audio {

/// Ties its object's toggle to a volume: on is silent and off is full, unless it is inverted.
class AudioMuteToggle final : public BaseBehaviour {
public:
    static void Describe(Type<AudioMuteToggle>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnToggled(bool isOn);

    std::shared_ptr<AudioMixerExposedParameter> _parameter;
    bool _isInvertedToggle = false;
    Ref<Toggle> _toggle;
};

}
