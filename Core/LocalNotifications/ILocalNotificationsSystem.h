#pragma once

#include "Core/LocalNotifications/LocalNotificationData.h"
#include "Core/SceneLoading/SceneReference.h"

namespace Kestrane::Core::Runtime::inline LocalNotifications {

/// The player's own choice.
enum class LocalNotificationsState { Disabled, Enabled };
/// The device's permission.
enum class LocalNotificationsStateNative { Unknown, Disabled, Enabled };

/// Schedules the providers' reminders whenever the game loses focus, if both the player and the device allow it.
class ILocalNotificationsSystem {
public:
    virtual ~ILocalNotificationsSystem() = default;

    virtual LocalNotificationsState LocalNotificationState() const = 0;
    virtual LocalNotificationsStateNative LocalNotificationStateNative() const = 0;

    /// Throws `ArgumentError` if its id is taken.
    virtual void RegisterProvider(Ref<ILocalNotificationProvider> provider) = 0;
    virtual void UnRegisterProvider(Ref<ILocalNotificationProvider> provider) = 0;
    virtual void UnRegisterProvider(const std::string& id) = 0;

    virtual void DisableNotifications() = 0;
    /// Asks the player, by the popup if there is one, and then the device.
    virtual Routine RequestAuthorization(Action<> onComplete, SceneReferencePtr softNotificationsPopup) = 0;
    virtual Routine RequestAuthorizationNative(Action<> onComplete) = 0;
};

}
