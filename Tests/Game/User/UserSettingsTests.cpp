/*
 * Checks the user settings and the consent data through their saved records, their change events
 * and the sound parameters they steer. The fixture supplies a mixer with two parameters, the
 * shared event for name changes and two save groups, and counts each announced name. Sound
 * switches are read back from the mixer parameters, so the tests change those from both sides.
 */
#include "Core/Audio/AudioMixerExposedParameter.h"
#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/Saves/SaveGroup.h"
#include "Game/User/UserConsentData.h"
#include "Game/User/UserSettings.h"
#include "Tests/Game/ServicesTest.h"

namespace Kestrane::Tests {
namespace {

using ToggleOption = UserSettings::ToggleOption;

class UserSettingsTest : public ServicesTest {
protected:
    UserSettingsTest() {
        // Both parameters start at 0, above their minimum of -80, so music and effects begin
        // switched on.
        WriteContent("TestSettings.assets.json", R"({
            "Mixer": {"type": "AudioMixer", "id": "test.settings.mixer", "_parameters": {"Music": 0, "Sfx": 0}},
            "Music": {"type": "AudioMixerExposedParameter", "id": "test.settings.music", "_audioMixer": "#Mixer",
                      "_exposedParameterName": "Music", "_minAbsoluteValue": -80},
            "Sfx": {"type": "AudioMixerExposedParameter", "id": "test.settings.sfx", "_audioMixer": "#Mixer",
                    "_exposedParameterName": "Sfx", "_minAbsoluteValue": -80},
            "NameChanged": {"type": "DataVariableAssetEvent", "id": "test.settings.name"}})");
        variables = BindNewComponent<DataVariablesManager>();
        Bind(Spawn(R"({"active": false, "components": [{"type": "SaveGroup"}]})")->GetComponent<SaveGroup>());
        // The second group is told apart from the first by its id.
        Bind(Spawn(R"({"active": false, "components": [{"type": "SaveGroup"}]})")->GetComponent<SaveGroup>(),
             "Settings");
        settings = Instantiate<UserSettings>(R"({"components": [{"type": "UserSettings",
            "_userNameChanged": "TestSettings#NameChanged", "_musicMixer": "TestSettings#Music",
            "_soundEffectsMixer": "TestSettings#Sfx"}]})");
        // Subscribed after loading, so the count covers what a test itself causes.
        settings->UserNameChanged += [this] { ++nameChanges; };
    }

    Ref<DataVariablesManager> variables;
    Ref<UserSettings> settings;
    int nameChanges = 0;
};

TEST_F(UserSettingsTest, TheRecordLeavesOutDefaultsAndRestoresThemWhenMissing) {
    EXPECT_EQ(Save(*settings), "{}");
    settings->SetUserName("Ada");
    settings->ToggleHaptic(ToggleOption::Off);
    // The number for the haptic switch runs against its key: 1 means off and 0 means on. Changing
    // the order of the option's values would flip existing records.
    EXPECT_EQ(Save(*settings), R"({"UserName":"Ada","IsHapticActive":1})");

    // The records are loaded into the same object one after another. The first follows "Ada" with
    // haptics off, so `{}` must actively restore both defaults.
    for (const auto& [record, name, haptic] : {std::tuple("{}", "", ToggleOption::On),
                                               {R"({"IsHapticActive":1})", "", ToggleOption::Off},
                                               {R"({"UserName":"Bo","IsHapticActive":0})", "Bo", ToggleOption::On}}) {
        Load(*settings, record);
        EXPECT_EQ(settings->UserName(), name) << record;
        EXPECT_EQ(settings->IsHapticActive(), haptic) << record;
    }
}

TEST_F(UserSettingsTest, OnlyANewNameIsAnnouncedWhereverItComesFrom) {
    // The name is empty from the start, so this is no change.
    settings->SetUserName("");
    EXPECT_EQ(nameChanges, 0);
    const auto asset = Assets::Load<DataVariableAssetEvent>("TestSettings#NameChanged");
    // The shared event sets the name and announces it once; setting the same name directly
    // afterwards adds nothing.
    variables->GetEventShared<std::string>(asset)->Raise("Ada");
    settings->SetUserName("Ada");
    EXPECT_EQ(settings->UserName(), "Ada");
    EXPECT_EQ(nameChanges, 1);

    // Once disposed, the shared event no longer reaches it.
    DisposeContext();
    variables->GetEventShared<std::string>(asset)->Raise("Bo");
    EXPECT_EQ(nameChanges, 1);
}

TEST_F(UserSettingsTest, ASoundSwitchIsOnWheneverItsParameterStandsAboveTheMinimum) {
    const auto music = Assets::Load<AudioMixerExposedParameter>("TestSettings#Music");
    const auto sfx = Assets::Load<AudioMixerExposedParameter>("TestSettings#Sfx");
    // The parameter is moved past the settings, and the switch follows, because its state is
    // derived from the value: -80 is the minimum and reads as off.
    music->SetAbsoluteValue(-80);
    EXPECT_EQ(settings->IsMusicActive(), ToggleOption::Off);
    EXPECT_EQ(settings->IsSfxActive(), ToggleOption::On);

    // Switching on sets the parameter to 0 and switching off sets it to the minimum, so a level in
    // between is not brought back.
    settings->ToggleMusic(ToggleOption::On);
    EXPECT_EQ(music->AbsoluteValue(), 0);
    EXPECT_EQ(settings->IsMusicActive(), ToggleOption::On);
    settings->ToggleSfx(ToggleOption::Off);
    EXPECT_EQ(sfx->AbsoluteValue(), -80);
    EXPECT_EQ(settings->IsSfxActive(), ToggleOption::Off);

    // A value of -60 was set by neither switch position, yet it counts as on because it is above
    // -80.
    sfx->SetAbsoluteValue(-60);
    EXPECT_EQ(settings->IsSfxActive(), ToggleOption::On);
}

TEST_F(UserSettingsTest, ConsentIsAnnouncedAsTheFlowAsksAndKeptWithTheSettings) {
    const auto consent = Instantiate<UserConsentData>(R"({"components": [{"type": "UserConsentData"}]})");
    int given = 0;
    int adsChanges = 0;
    consent->DataCollectionConsentGiven += [&] { ++given; };
    consent->PersonalizedAdsConsentChanged += [&] { ++adsChanges; };

    // Unlike the settings, this record writes its defaults out.
    EXPECT_EQ(Save(*consent), R"({"DataCollectionConsent":false,"PersonalizedAdsConsent":true})");
    // Giving consent is announced on every call, here twice. The advertising choice is announced
    // when it changes: true is its default, so just the step to false counts.
    consent->GiveDataCollectionConsent();
    consent->GiveDataCollectionConsent();
    consent->SetPersonalizedAdsConsent(true);
    consent->SetPersonalizedAdsConsent(false);
    EXPECT_EQ(given, 2);
    EXPECT_EQ(adsChanges, 1);

    // The record lacks the data collection key, and the consent given above still stands, whereas
    // a missing user name is reset.
    Load(*consent, R"({"PersonalizedAdsConsent":true})");
    EXPECT_TRUE(consent->DataCollectionConsent());
    EXPECT_TRUE(consent->PersonalizedAdsConsent());
}

}
}
