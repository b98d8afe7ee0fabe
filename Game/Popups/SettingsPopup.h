/*
 * Declares a popup that keeps no copy of the settings: its fields are the controls, the two
 * systems it reads and writes, and the event that carries the name. The toggle handlers take no
 * argument, because they read the new state from the controls themselves.
 */
#pragma once

#include "Core/DataVariables/DataEvent.h"
#include "Core/Popups/Popup.h"

namespace Kestrane::Core::Runtime::inline LocalNotifications {
class ILocalNotificationsSystem;
}
namespace Kestrane::Engine {
class InputField;
class Toggle;
}
namespace Kestrane::Game::Runtime::inline User {
class UserSettings;
}

namespace Kestrane::Game::Runtime::inline Popups {

/// Music, sound effects, haptics and notifications switches, and the player's name.
class SettingsPopup final : public Popup {
public:
    static void Describe(Type<SettingsPopup>& type);

    void InjectDependencies(DependencyContainer& container) override;

    // The toggles' value changes, and the name field's accept.
    void ToggleMusic();
    void ToggleSfx();
    void ToggleHaptic();
    void ToggleNotifications();
    void UpdateUserName();

protected:
    void Initialize(const PopupArgsPtr& args) override;

private:
    // Also serves as the callback of the authorization request, so it takes its state from the
    // notifications system and needs no argument.
    void RefreshNotificationState();

    Ref<Toggle> _musicToggle;
    Ref<Toggle> _sfxToggle;
    Ref<Toggle> _hapticToggle;
    Ref<Toggle> _notificationsToggle;
    Ref<InputField> _userNameInputField;
    std::shared_ptr<DataVariableAssetEvent> _inputValueAccepted;
    Ref<GameObject> _notificationToggleOn;
    Ref<GameObject> _notificationToggleOff;

    Ref<UserSettings> _userSettings;
    Ref<ILocalNotificationsSystem> _localNotificationsSystem;

    // Obtained from _inputValueAccepted in Initialize and empty until then.
    std::shared_ptr<DataEvent<std::string>> _inputValueAcceptedInstance;
};

}
