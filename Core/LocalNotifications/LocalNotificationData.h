/*
 * Defines a reminder in two forms, plain text ready to schedule and an authored asset with
 * localization keys, plus the provider interface that the scheduling pass collects reminders from.
 */
#pragma once

#include "Core/Localization/LocalizationKey.h"
#include "Core/Serialized/SerializedTimeSpan.h"

namespace Kestrane::Core::Runtime::inline LocalNotifications {

/// One reminder. Its texts may hold key words.
struct LocalNotificationData {
    std::string message;
    std::string title;
    std::string icon;
    /// From the moment it is scheduled.
    TimeSpan triggerIn;
};

/// A reminder as content authors it.
class LocalNotificationStaticData final : public BaseScriptableObject {
public:
    static void Describe(Type<LocalNotificationStaticData>& type);

    const std::shared_ptr<LocalizationKey>& Message() const { return _message; }
    const std::shared_ptr<LocalizationKey>& Title() const { return _title; }
    const std::string& Icon() const { return _icon; }
    // Converts the serialized value to a plain `TimeSpan` on return.
    TimeSpan TriggerIn() const { return _triggerIn; }

private:
    std::shared_ptr<LocalizationKey> _message;
    std::shared_ptr<LocalizationKey> _title;
    std::string _icon;
    SerializedTimeSpan _triggerIn;
};

// Source of reminders, asked afresh on each scheduling pass.
class ILocalNotificationProvider {
public:
    virtual ~ILocalNotificationProvider() = default;

    // Key under which the provider is registered and removed, so it must stay the same in between
    // and differ from other providers' ids.
    virtual std::string Id() const = 0;
    virtual std::vector<LocalNotificationData> Provide() = 0;
};

}
