/*
 * Connects the shared notification logic to the device's notification center and to its permission
 * setting. The channel is registered in `Init`, and every notification sent names that same
 * channel. `ReadPermission` runs at the start and at each focus gain, so a change made in the
 * device's settings is picked up when the player comes back.
 */
#include "Core/LocalNotifications/LocalNotificationsSystemAndroid.h"

#include "Engine/Device/NotificationCenter.h"
#include "Engine/Device/StudioPlugin.h"

namespace Kestrane::Core::Runtime::inline LocalNotifications {

KESTRANE_TYPE(LocalNotificationsSystemAndroid);

void LocalNotificationsSystemAndroid::Describe(Type<LocalNotificationsSystemAndroid>& type) {
    type.Is<BaseLocalNotificationsSystem>().Field("_appSettingsRedirectionPopup",
                                                  &LocalNotificationsSystemAndroid::_appSettingsRedirectionPopup);
}

void LocalNotificationsSystemAndroid::Init() {
    BaseLocalNotificationsSystem::Init();
    // Android drops a notification whose channel doesn't exist, so the channel must be registered
    // before the first `Send`, under the same `ChannelId`.
    Services::Get<INotificationCenter>().RegisterChannel(
        {.id = ChannelId, .name = "Default Channel", .description = "Generic notifications"});
}

void LocalNotificationsSystemAndroid::DisableNotifications() {
    BaseLocalNotificationsSystem::DisableNotifications();
    // Turning notifications off also withdraws those already handed to the center, which would
    // otherwise still reach the player.
    Services::Get<INotificationCenter>().CancelAll();
}

Routine LocalNotificationsSystemAndroid::RequestAuthorizationNative(Action<> onComplete) {
    // The settings are visited only while permission is lacking. `onComplete` runs on both paths
    // and carries no result, so the caller must read the state for itself.
    if (!IsPermitted()) {
        co_await VisitSettings(_appSettingsRedirectionPopup);
    }
    onComplete();
}

void LocalNotificationsSystemAndroid::OnApplicationFocus(bool hasFocus) {
    BaseLocalNotificationsSystem::OnApplicationFocus(hasFocus);
    if (hasFocus) {
        ReadPermission();
    }
}

void LocalNotificationsSystemAndroid::Send(const LocalNotificationData& notification, int number) {
    // The delay becomes an absolute time here: a `triggerIn` of two hours, sent at 10:00, fires at
    // 12:00. Auto-cancel removes the notification once the player taps it.
    Services::Get<INotificationCenter>().Send({.channelId = ChannelId,
                                               .title = notification.title,
                                               .text = notification.message,
                                               .fireTime = DateTime::Now() + notification.triggerIn,
                                               .number = number,
                                               .shouldAutoCancel = true});
}

void LocalNotificationsSystemAndroid::ReadPermission() {
    // Runs whatever the permission turns out to be, so each focus gain clears the notifications
    // sent before it.
    Services::Get<INotificationCenter>().CancelAll();
    // One device value feeds both states, so here they can't differ after a read.
    SetBothStates(Services::Get<IStudioPlugin>().AreNotificationsEnabled());
}

}
