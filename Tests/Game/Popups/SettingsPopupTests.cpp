/*
 * Drives the settings popup and compares it with the UserSettings component of the loaded level.
 * Tests change the popup's controls, call its handlers directly and read the result from the
 * settings or from the popup's own children.
 */
#include "Core/LocalNotifications/ILocalNotificationsSystem.h"
#include "Engine/Interface/InputField.h"
#include "Engine/Interface/Toggle.h"
#include "Game/Popups/SettingsPopup.h"
#include "Game/User/UserSettings.h"
#include "Tests/Game/Popups/PopupScenesTest.h"

namespace Kestrane::Tests {
namespace {

using Option = UserSettings::ToggleOption;

class SettingsPopupTest : public PopupScenesTest {
protected:
    Ref<SettingsPopup> OpenSettings() {
        settings = Open<SettingsPopup>("Settings");
        return settings;
    }

    // Looks among the popup's children, so OpenSettings must have run first; until then `settings`
    // is empty.
    Ref<Toggle> Switch(const std::string& name) const {
        return settings->GetTransform()->Find(name)->GetComponent<Toggle>();
    }
    bool IsShown(const std::string& name) const {
        return settings->GetTransform()->Find(name)->GetGameObject()->IsActiveSelf();
    }
    static Ref<UserSettings> User() { return Find<UserSettings>(); }

    Ref<SettingsPopup> settings;
};

TEST_F(SettingsPopupTest, TheSwitchesShowTheSettingsAndChangeThem) {
    // Set before the popup opens, so the switches must pick the values up while showing. Sounds is
    // left at its default, which is on.
    User()->ToggleMusic(Option::Off);
    User()->ToggleHaptic(Option::Off);
    ASSERT_TRUE(OpenSettings());
    EXPECT_FALSE(Switch("Music")->IsOn());
    EXPECT_TRUE(Switch("Sounds")->IsOn());
    EXPECT_FALSE(Switch("Haptics")->IsOn());
    EXPECT_EQ(settings->GetTransform()->Find("Name")->GetComponent<InputField>()->GetText(), "Ada");

    // Moves the switch without raising its event, so the handler called next is the only one to
    // run.
    Switch("Music")->SetIsOnWithoutNotify(true);
    settings->ToggleMusic();
    Switch("Sounds")->SetIsOnWithoutNotify(false);
    settings->ToggleSfx();
    Switch("Haptics")->SetIsOnWithoutNotify(true);
    settings->ToggleHaptic();
    EXPECT_EQ(User()->IsMusicActive(), Option::On);
    EXPECT_EQ(User()->IsSfxActive(), Option::Off);
    EXPECT_EQ(User()->IsHapticActive(), Option::On);
}

TEST_F(SettingsPopupTest, ANewNameReachesTheSettingsThroughTheSharedEvent) {
    OpenSettings();
    // The popup and UserSettings both refer to the NameAccepted event asset.
    settings->GetTransform()->Find("Name")->GetComponent<InputField>()->SetText("Grace");
    settings->UpdateUserName();
    EXPECT_EQ(User()->UserName(), "Grace");
}

TEST_F(SettingsPopupTest, NotificationsGoOffAtOnceAndComeOnOnceThePlayerHasBeenAsked) {
    OpenSettings();
    Switch("Notifications")->SetIsOnWithoutNotify(false);
    settings->ToggleNotifications();
    EXPECT_TRUE(IsShown("Off"));
    EXPECT_FALSE(IsShown("On"));

    Switch("Notifications")->SetIsOnWithoutNotify(true);
    settings->ToggleNotifications();
    // Switching on is given time to finish; switching off above is checked at once.
    RunSeconds(0.5);
    EXPECT_TRUE(IsShown("On"));
    EXPECT_FALSE(IsShown("Off"));
}

}
}
