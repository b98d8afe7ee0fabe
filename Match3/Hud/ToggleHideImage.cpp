/*
 * Sets a toggle from a volume each time it is enabled, then lets the toggle decide whether the
 * image is drawn. The volume is only read here, never written.
 */
#include "Match3/Hud/ToggleHideImage.h"

#include "Core/Audio/AudioMixerExposedParameter.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/Toggle.h"

namespace Kestrane::Match3::Runtime::inline Hud {

KESTRANE_TYPE(ToggleHideImage);

void ToggleHideImage::Describe(Type<ToggleHideImage>& type) {
    type.Is<BaseBehaviour>()
        .Requires<Toggle, Image>()
        .Field("_parameter", &ToggleHideImage::_parameter)
        .Field("_isInvertedToggle", &ToggleHideImage::_isInvertedToggle);
}

void ToggleHideImage::OnEnable() {
    const Ref<Toggle> toggle = GetComponent<Toggle>();
    // A volume of 0 turns the toggle on and 0.5 turns it off; with _isInvertedToggle set, it is
    // the other way round.
    toggle->SetIsOn((Required(_parameter).NormalizedValue() <= 0) != _isInvertedToggle);
    if (toggle->IsOn()) {
        OnToggleChanged(true);
    }
    // Subscribed last, so that setting the starting state above does not come back through the
    // handler.
    toggle->ValueChanged += {this, &ToggleHideImage::OnToggleChanged};
}

void ToggleHideImage::OnDisable() {
    GetComponent<Toggle>()->ValueChanged -= {this, &ToggleHideImage::OnToggleChanged};
}

void ToggleHideImage::OnToggleChanged(bool isOn) {
    // Only the image component is switched, so the object and its toggle stay active.
    GetComponent<Image>()->SetEnabled(!isOn);
}

}
