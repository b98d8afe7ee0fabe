#pragma once

#include "Core/LocalNotifications/BaseLocalNotificationsSystem.h"

namespace Kestrane::Core::Runtime::inline LocalNotifications {

/// Sends notifications to the device. It saves nothing: both states follow the device's permission at each focus gain.
class LocalNotificationsSystemAndroid final : public BaseLocalNotificationsSystem {
public:
    static constexpr const char* ChannelId = "channel_id";

    static void Describe(Type<LocalNotificationsSystemAndroid>& type);

    void Init() override;
    void DisableNotifications() override;
    Routine RequestAuthorizationNative(Action<> onComplete) override;

private:
    void Start() override { ReadPermission(); }
    void OnApplicationFocus(bool hasFocus) override;
    void Send(const LocalNotificationData& notification, int number) override;
    void ReadPermission();

    SceneReferencePtr _appSettingsRedirectionPopup;
};

}
