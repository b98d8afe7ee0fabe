#pragma once

#include "Engine/Base/Event.h"

namespace Kestrane::Engine {

/// The phone's services that the studio's own plugin reaches: `Services::Get<IStudioPlugin>()`. Any call may throw.
class IStudioPlugin {
public:
    static std::shared_ptr<IStudioPlugin> CreateDefault();

    virtual ~IStudioPlugin() = default;
    /// In the store's application if there is one, else in the browser.
    virtual void OpenStorePage(const std::string& storeLink, const std::string& webLink) = 0;
    virtual void OpenNotificationSettings() = 0;
    virtual bool AreNotificationsEnabled() const = 0;
    /// 0 when the screen's rotation is locked.
    virtual int GetAutorotateSetting() const = 0;
    virtual std::string GetManufacturer() const = 0;
    /// As the system reports it, which may be in quotation marks.
    virtual std::string GetWiFiSSID() const = 0;
};

/// Opens the store's web page and answers the rest from its fields.
class DesktopStudioPlugin final : public IStudioPlugin {
public:
    void OpenStorePage(const std::string& storeLink, const std::string& webLink) override;
    /// There is no such screen here, so the player is away and back at once.
    void OpenNotificationSettings() override;
    bool AreNotificationsEnabled() const override { return areNotificationsEnabled; }
    int GetAutorotateSetting() const override { return autorotateSetting; }
    std::string GetManufacturer() const override { return manufacturer; }
    std::string GetWiFiSSID() const override { return wiFiSsid; }

    Event<> NotificationSettingsOpened;
    bool areNotificationsEnabled = true;
    int autorotateSetting = 1;
    std::string manufacturer = "unknown";
    std::string wiFiSsid;
};

}
