/*
 * Passes store pages on to the link opener and stands in for the settings screen with an event and
 * two focus reports.
 */
#include "Engine/Device/StudioPlugin.h"

#include "Engine/Application/Application.h"
#include "Engine/Device/DesktopForm.h"
#include "Engine/Device/LinkOpener.h"

namespace Kestrane::Engine {

std::shared_ptr<IStudioPlugin> IStudioPlugin::CreateDefault() {
    return DesktopForm<DesktopStudioPlugin>();
}

void DesktopStudioPlugin::OpenStorePage(const std::string& /*storeLink*/, const std::string& webLink) {
    Services::Get<ILinkOpener>().Open(webLink);
}

void DesktopStudioPlugin::OpenNotificationSettings() {
    NotificationSettingsOpened.Raise();
    // The loss must come first, so that the application ends up focused.
    Application::ReportFocus(false);
    Application::ReportFocus(true);
}

}
