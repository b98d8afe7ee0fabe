/*
 * Adds saving and a popup-driven native request to the shared service. Both states go through
 * `Sync` under their own keys, and `RequestAuthorizationNative` takes the device's answer from a
 * shared variable after its popup has hidden.
 */
#include "Core/LocalNotifications/LocalNotificationsSystem.h"

#include "Core/Popups/PopupSystem.h"
#include "Core/Saves/SaveGroup.h"
#include "Core/Synchronization/SynchronizationExtensions.h"

namespace Kestrane::Core::Runtime::inline LocalNotifications {

KESTRANE_TYPE(LocalNotificationsSystem);

void LocalNotificationsSystem::Describe(Type<LocalNotificationsSystem>& type) {
    type.Is<BaseLocalNotificationsSystem, ISynchronizable>()
        .Field("_localNotificationStateNativeVar", &LocalNotificationsSystem::_localNotificationStateNativeVar)
        .Field("_editorAuthorizationSimulationPopup", &LocalNotificationsSystem::_editorAuthorizationSimulationPopup);
}

void LocalNotificationsSystem::InjectDependencies(DependencyContainer& container) {
    // The base fetches the popup system and the variables manager, which this class uses later.
    BaseLocalNotificationsSystem::InjectDependencies(container);
    _saveGroup = container.Resolve<SaveGroup>();
}

void LocalNotificationsSystem::Init() {
    _saveGroup->RegisterSynchronizable("LocalNotificationsSystem", this);
    BaseLocalNotificationsSystem::Init();
    _localNotificationStateNativeVarInstance =
        _dataVariablesManager->GetVariableShared<LocalNotificationsStateNative>(_localNotificationStateNativeVar);
}

void LocalNotificationsSystem::Sync(State& state) {
    // The state keys identify the saved values, so a renamed key no longer matches what was stored
    // under the old one.
    SynchronizationExtensions::SyncEnum(state, "LocalNotificationState", _localNotificationState);
    SynchronizationExtensions::SyncEnum(state, "LocalNotificationStateNative", _localNotificationStateNative);
}

Routine LocalNotificationsSystem::RequestAuthorizationNative(Action<> onComplete) {
    co_await _popupSystem->ShowPopupWaitUntilHidden(_editorAuthorizationSimulationPopup, nullptr);
    // Anything but Enabled, Unknown included, turns off the player's choice as well, not just the
    // permission.
    SetBothStates(Required(_localNotificationStateNativeVarInstance).Variable() ==
                  LocalNotificationsStateNative::Enabled);
    // Runs whatever the answer was, and after both states are set, so the callback can read them.
    onComplete();
}

}
