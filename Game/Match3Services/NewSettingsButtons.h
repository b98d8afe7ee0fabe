#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class Button;
class Toggle;
}

namespace Kestrane::Game::Runtime::inline Match3Services {

/// A settings panel whose close button switches it off, and whose toggles the scene sets.
class NewSettingsButtons final : public BaseBehaviour {
public:
    static void Describe(Type<NewSettingsButtons>& type);

    void VibrationToggleHandle(bool isOn) const;
    void SoundsToggleHandle(bool isOn) const;
    void MusicToggleHandle(bool isOn) const;
    void RandomBtnCall() const;

private:
    void OnEnable() override;
    void Close() const;

    Ref<Button> _closeButton;
    Ref<Toggle> _vibrationToggle;
    Ref<Toggle> _soundsToggle;
    Ref<Toggle> _musicToggle;
};

}
