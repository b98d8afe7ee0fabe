/*
 * Runs a settings panel by two routes: the close button is wired in code, while the toggle
 * handlers are registered by name in Describe so that they can be called from outside. Those
 * handlers only pass the given state to their toggle; they store nothing themselves.
 */
#include "Game/Match3Services/NewSettingsButtons.h"

#include "Engine/Interface/Button.h"
#include "Engine/Interface/Toggle.h"

namespace Kestrane::Game::Runtime::inline Match3Services {

KESTRANE_TYPE(NewSettingsButtons);

void NewSettingsButtons::Describe(Type<NewSettingsButtons>& type) {
    type.Is<BaseBehaviour>()
        .Field("closeButton", &NewSettingsButtons::_closeButton)
        .Field("vibrationToggle", &NewSettingsButtons::_vibrationToggle)
        .Field("soundsToggle", &NewSettingsButtons::_soundsToggle)
        .Field("musicToggle", &NewSettingsButtons::_musicToggle)
        .Method("VibrationToggleHandle", &NewSettingsButtons::VibrationToggleHandle)
        .Method("SoundsToggleHandle", &NewSettingsButtons::SoundsToggleHandle)
        .Method("MusicToggleHandle", &NewSettingsButtons::MusicToggleHandle)
        .Method("RandomBtnCall", &NewSettingsButtons::RandomBtnCall);
}

void NewSettingsButtons::OnEnable() {
    // OnEnable runs again each time the panel reopens, so without this Close would be added once
    // more each time. It also drops handlers that others have added to the button.
    _closeButton->Clicked.Clear();
    _closeButton->Clicked += {this, &NewSettingsButtons::Close};
}

void NewSettingsButtons::Close() const {
    GetGameObject()->SetActive(false);
}

void NewSettingsButtons::VibrationToggleHandle(bool isOn) const {
    _vibrationToggle->SetIsOn(isOn);
}

void NewSettingsButtons::SoundsToggleHandle(bool isOn) const {
    _soundsToggle->SetIsOn(isOn);
}

void NewSettingsButtons::MusicToggleHandle(bool isOn) const {
    _musicToggle->SetIsOn(isOn);
}

void NewSettingsButtons::RandomBtnCall() const {
    Log::Info("RandomBtnCall", this);
}

}
