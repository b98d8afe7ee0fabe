/*
 * Sends a player without permission to the system's settings, but not on the first such request.
 * The flag that tells the first request from later ones is saved through the save group, so it
 * outlasts a restart.
 */
#include "Core/LocalNotifications/LocalNotificationsSystemIOS.h"

#include "Core/Saves/SaveGroup.h"
#include "Core/Synchronization/State.h"

namespace Kestrane::Core::Runtime::inline LocalNotifications {

KESTRANE_TYPE(LocalNotificationsSystemIOS);

void LocalNotificationsSystemIOS::Describe(Type<LocalNotificationsSystemIOS>& type) {
    type.Is<BaseLocalNotificationsSystem, ISynchronizable>().Field(
        "_appSettingsRedirectionPopup", &LocalNotificationsSystemIOS::_appSettingsRedirectionPopup);
}

void LocalNotificationsSystemIOS::InjectDependencies(DependencyContainer& container) {
    BaseLocalNotificationsSystem::InjectDependencies(container);
    _saveGroup = container.Resolve<SaveGroup>();
}

void LocalNotificationsSystemIOS::Init() {
    // Registered before the base class initializes, so the save group already knows this object
    // when the shared start-up logic runs.
    _saveGroup->RegisterSynchronizable("LocalNotificationsSystemIOS", this);
    BaseLocalNotificationsSystem::Init();
}

void LocalNotificationsSystemIOS::Sync(State& state) {
    state.SyncBool("ArePermissionsAsked", _arePermissionsAsked);
}

Routine LocalNotificationsSystemIOS::RequestAuthorizationNative(Action<> onComplete) {
    // `std::exchange` returns the old flag while setting it. The first request without permission
    // sees false and goes straight to `onComplete`; the second sees true and visits the settings.
    // With permission, the left side ends the test and the flag stays as it was.
    if (!IsPermitted() && std::exchange(_arePermissionsAsked, true)) {
        co_await VisitSettings(_appSettingsRedirectionPopup);
    }
    onComplete();
}

}
