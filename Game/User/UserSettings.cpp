/*
 * Keeps the player's name and haptic switch in a save group, and works music and sound through
 * their mixer parameters. A new name arrives through a shared string event, goes through
 * OnUserNameChanged to SetUserName, and is announced there if it differs. Init needs both injected
 * systems, and the subscription it makes lasts until Dispose.
 */
#include "Game/User/UserSettings.h"

#include "Core/Audio/AudioMixerExposedParameter.h"
#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/Saves/SaveGroup.h"
#include "Core/Synchronization/SynchronizationExtensions.h"

namespace Kestrane::Game::Runtime::inline User {

KESTRANE_TYPE(UserSettings);

void UserSettings::Describe(Type<UserSettings>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable, ISynchronizable>()
        .Field("_userNameChanged", &UserSettings::_userNameChanged)
        .Field("_musicMixer", &UserSettings::_musicMixer)
        .Field("_soundEffectsMixer", &UserSettings::_soundEffectsMixer)
        .Field("_isHapticActive", &UserSettings::_isHapticActive)
        .Field("_userName", &UserSettings::_userName)
        .NamedEvent("UserNameChanged", &UserSettings::UserNameChanged);
}

void UserSettings::InjectDependencies(DependencyContainer& container) {
    _saveGroup = container.Resolve<SaveGroup>();
    _dataVariablesManager = container.Resolve<DataVariablesManager>();
}

void UserSettings::Init() {
    _saveGroup->RegisterSynchronizable("UserSettings", this);
    // The event is optional: without it the handle stays null, and the name can still be set
    // through SetUserName.
    if (const auto userNameChanged = _dataVariablesManager->GetEventShared<std::string>(_userNameChanged)) {
        _userNameChangedHandle = userNameChanged->Register({this, &UserSettings::OnUserNameChanged});
    }
}

void UserSettings::Dispose() {
    // Taking the handle out first makes a second Dispose do nothing, and the check covers an Init
    // that never subscribed.
    if (const std::shared_ptr<IDisposable> handle = std::exchange(_userNameChangedHandle, nullptr)) {
        handle->Dispose();
    }
}

void UserSettings::Sync(State& state) {
    // Fills the member itself, so a name that arrives here does not raise UserNameChanged.
    state.SyncString("UserName", _userName, std::string());
    SynchronizationExtensions::SyncEnum(state, "IsHapticActive", _isHapticActive, ToggleOption::On);
}

void UserSettings::SetUserName(const std::string& userName) {
    // Equal names stop here, so a listener that sets the same name again does not start a loop.
    if (userName != _userName) {
        _userName = userName;
        UserNameChanged.Raise();
    }
}

namespace {

UserSettings::ToggleOption IsAboveMinimum(const std::shared_ptr<AudioMixerExposedParameter>& parameter) {
    // Not a number reads as off too.
    return Required(parameter).NormalizedValue() > 0 ? UserSettings::ToggleOption::On : UserSettings::ToggleOption::Off;
}

void Switch(const std::shared_ptr<AudioMixerExposedParameter>& parameter, UserSettings::ToggleOption option) {
    // Writes all or nothing: a level of 0.3 switched off and on again comes back as 1, not 0.3.
    Required(parameter).SetNormalizedValue(option == UserSettings::ToggleOption::On ? 1.0F : 0.0F);
}

}

// Worked out from the mixer on each call, so a level changed elsewhere shows here too: 0.3 reads
// as On, 0 as Off.
UserSettings::ToggleOption UserSettings::IsMusicActive() const {
    return IsAboveMinimum(_musicMixer);
}

UserSettings::ToggleOption UserSettings::IsSfxActive() const {
    return IsAboveMinimum(_soundEffectsMixer);
}

void UserSettings::ToggleMusic(ToggleOption option) {
    Switch(_musicMixer, option);
}

void UserSettings::ToggleSfx(ToggleOption option) {
    Switch(_soundEffectsMixer, option);
}

void UserSettings::OnUserNameChanged(std::string userName) {
    SetUserName(userName);
}

}
