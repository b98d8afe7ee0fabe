/*
 * Shows the player's settings and passes changes on as they are made. Initialize fills the
 * controls from UserSettings and the notifications system, so InjectDependencies must have run
 * first. The music, sound and haptic handlers then read their toggle and hand its state to
 * UserSettings. Notifications go a longer way: the device may refuse them, so the switch and its
 * two state objects are redrawn from what the notifications system reports. The name leaves as a
 * raised event.
 */
#include "Game/Popups/SettingsPopup.h"

#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/LocalNotifications/ILocalNotificationsSystem.h"
#include "Engine/Interface/InputField.h"
#include "Engine/Interface/Toggle.h"
#include "Game/User/UserSettings.h"

namespace Kestrane::Game::Runtime::inline Popups {

namespace {

// Gives the state the toggle shows now, so the handlers set an explicit value and repeating a call
// asks for the same setting again instead of flipping it.
UserSettings::ToggleOption OptionOf(const Ref<Toggle>& toggle) {
    return toggle->IsOn() ? UserSettings::ToggleOption::On : UserSettings::ToggleOption::Off;
}

}

KESTRANE_TYPE(SettingsPopup);

void SettingsPopup::Describe(Type<SettingsPopup>& type) {
    type.Is<Popup>()
        .Field("_musicToggle", &SettingsPopup::_musicToggle)
        .Field("_sfxToggle", &SettingsPopup::_sfxToggle)
        .Field("_hapticToggle", &SettingsPopup::_hapticToggle)
        .Field("_notificationsToggle", &SettingsPopup::_notificationsToggle)
        .Field("_userNameInputField", &SettingsPopup::_userNameInputField)
        .Field("_inputValueAccepted", &SettingsPopup::_inputValueAccepted)
        .Field("_notificationToggleOn", &SettingsPopup::_notificationToggleOn)
        .Field("_notificationToggleOff", &SettingsPopup::_notificationToggleOff)
        .Method("ToggleMusic", &SettingsPopup::ToggleMusic)
        .Method("ToggleSfx", &SettingsPopup::ToggleSfx)
        .Method("ToggleHaptic", &SettingsPopup::ToggleHaptic)
        .Method("ToggleNotifications", &SettingsPopup::ToggleNotifications)
        .Method("UpdateUserName", &SettingsPopup::UpdateUserName);
}

void SettingsPopup::InjectDependencies(DependencyContainer& container) {
    Popup::InjectDependencies(container);
    _userSettings = container.Resolve<UserSettings>();
    _localNotificationsSystem = container.Resolve<ILocalNotificationsSystem>();
}

void SettingsPopup::Initialize(const PopupArgsPtr& args) {
    Popup::Initialize(args);
    // Without notifying: the toggles' handlers would act on the settings, and ask for notifications again.
    _musicToggle->SetIsOnWithoutNotify(_userSettings->IsMusicActive() == UserSettings::ToggleOption::On);
    _sfxToggle->SetIsOnWithoutNotify(_userSettings->IsSfxActive() == UserSettings::ToggleOption::On);
    _hapticToggle->SetIsOnWithoutNotify(_userSettings->IsHapticActive() == UserSettings::ToggleOption::On);
    // Notifications are read from their own system and not from UserSettings, through the same
    // method that runs after a change.
    RefreshNotificationState();
    _userNameInputField->SetText(_userSettings->UserName());
    // UpdateUserName raises this instance, so it must not run before Initialize has looked it up.
    _inputValueAcceptedInstance = GetDataVariablesManager()->GetEventShared<std::string>(_inputValueAccepted);
}

void SettingsPopup::ToggleMusic() {
    _userSettings->ToggleMusic(OptionOf(_musicToggle));
}

void SettingsPopup::ToggleSfx() {
    _userSettings->ToggleSfx(OptionOf(_sfxToggle));
}

void SettingsPopup::ToggleHaptic() {
    _userSettings->ToggleHaptic(OptionOf(_hapticToggle));
}

void SettingsPopup::ToggleNotifications() {
    if (_notificationsToggle->IsOn()) {
        // The answer comes later: the refresh is handed over as a callback, and until it runs the
        // two state objects keep their earlier look.
        StartRoutine(
            _localNotificationsSystem->RequestAuthorization({this, &SettingsPopup::RefreshNotificationState}, nullptr));
    } else {
        _localNotificationsSystem->DisableNotifications();
        // Nothing is awaited on this branch, so the view is refreshed directly.
        RefreshNotificationState();
    }
}

// Sends the field's text as it stands, an empty one included. UserSettings is not written here;
// storing the name is left to whoever listens to the event.
void SettingsPopup::UpdateUserName() {
    Required(_inputValueAcceptedInstance).Raise(_userNameInputField->GetText());
}

void SettingsPopup::RefreshNotificationState() {
    const bool isEnabled = _localNotificationsSystem->LocalNotificationState() == LocalNotificationsState::Enabled;
    // The switch as well: a player who turned it on and then refused the device's permission has reminders off,
    // and the switch must not go on saying otherwise.
    _notificationsToggle->SetIsOnWithoutNotify(isEnabled);
    // The two objects are opposites, so exactly one of them is switched on after each refresh.
    _notificationToggleOn->SetActive(isEnabled);
    _notificationToggleOff->SetActive(!isEnabled);
}

}
