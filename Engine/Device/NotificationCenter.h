#pragma once

#include "Engine/Collections/OrderedMap.h"
#include "Engine/Device/DesktopForm.h"
#include "Engine/Time/DateTime.h"

namespace Kestrane::Engine {

struct NotificationChannel {
    static constexpr int DefaultImportance = 3;

    std::string id;
    std::string name;
    std::string description;
    int importance = DefaultImportance;
};

struct DeviceNotification {
    std::string channelId;
    std::string title;
    std::string text;
    /// Local time.
    DateTime fireTime;
    int number = 0;
    bool shouldAutoCancel = false;
};

/// Notifications that the device shows while the game is away: `Services::Get<INotificationCenter>()`.
/// Whether the player permits them is `IStudioPlugin`'s to say.
class INotificationCenter {
public:
    static std::shared_ptr<INotificationCenter> CreateDefault();

    virtual ~INotificationCenter() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(const DeviceNotification& notification) = 0;
    /// Those scheduled and those on show.
    virtual void CancelAll() = 0;
};

/// Keeps the schedule and shows nothing.
class DesktopNotificationCenter final : public INotificationCenter {
public:
    void RegisterChannel(const NotificationChannel& channel) override { _channels.Set(channel.id, channel); }
    void Send(const DeviceNotification& notification) override { _scheduled.push_back(notification); }
    void CancelAll() override { _scheduled.clear(); }

    const OrderedMap<std::string, NotificationChannel>& Channels() const { return _channels; }
    const std::vector<DeviceNotification>& Scheduled() const { return _scheduled; }

private:
    OrderedMap<std::string, NotificationChannel> _channels;
    std::vector<DeviceNotification> _scheduled;
};

inline std::shared_ptr<INotificationCenter> INotificationCenter::CreateDefault() {
    return DesktopForm<DesktopNotificationCenter>();
}

}
