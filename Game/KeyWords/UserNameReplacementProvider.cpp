/*
 * Supplies the user's name as a key word's value, with a localized default when the name is empty.
 * Between Awake and OnDestroy it also listens to the settings and passes each name change on
 * through TargetValueChanged.
 */
#include "Game/KeyWords/UserNameReplacementProvider.h"

#include "Core/Localization/LocalizationKey.h"
#include "Core/Localization/LocalizationSystem.h"
#include "Game/User/UserSettings.h"

namespace Kestrane::Game::Runtime::inline KeyWords {

KESTRANE_TYPE(UserNameReplacementProvider);

void UserNameReplacementProvider::Describe(Type<UserNameReplacementProvider>& type) {
    type.Is<KeyWordReplacementProvider, IInjectable>().Field("_defaultUserNameKey",
                                                             &UserNameReplacementProvider::_defaultUserNameKey);
}

void UserNameReplacementProvider::InjectDependencies(DependencyContainer& container) {
    _localizationSystem = container.Resolve<LocalizationSystem>();
    _userSettings = container.Resolve<UserSettings>();
}

std::string UserNameReplacementProvider::TargetValue() const {
    const std::string& userName = _userSettings->UserName();
    if (!userName.empty()) {
        return userName;
    }
    // Localized at each call and not stored, so a changed locale shows the next time the value is
    // read.
    return Required(_defaultUserNameKey).Localize(_localizationSystem->CurrentLocale());
}

void UserNameReplacementProvider::Awake() {
    // The settings must have been injected by now.
    _userSettings->UserNameChanged += {this, &UserNameReplacementProvider::OnUserNameChanged};
}

void UserNameReplacementProvider::OnDestroy() {
    // An unset reference leaves nothing to unsubscribe from, and using it would fail.
    if (_userSettings) {
        _userSettings->UserNameChanged -= {this, &UserNameReplacementProvider::OnUserNameChanged};
    }
}

}
