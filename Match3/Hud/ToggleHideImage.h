#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Audio {
class AudioMixerExposedParameter;
}

namespace Kestrane::Match3::Runtime::inline Hud {

/// Starts the toggle on its object from a volume, and hides the image there while the toggle is on.
class ToggleHideImage final : public BaseBehaviour {
public:
    static void Describe(Type<ToggleHideImage>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnToggleChanged(bool isOn);

    std::shared_ptr<AudioMixerExposedParameter> _parameter;
    /// Without this, on means muted.
    bool _isInvertedToggle = false;
};

}
