/*
 * Drives the haptic components against the desktop device and compares what reaches it with what
 * each call or event should give. The fixture's constructor hooks the device's three events to
 * record into played, patterns and stops, then binds the settings; a test makes a HapticSystem and
 * triggers it directly, through activators, or through board and particle components. Time moves
 * only through Pass, so cooldowns and delays are exact sums of the steps taken.
 */
#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/Saves/SaveGroup.h"
#include "Engine/Device/Haptics.h"
#include "Game/Haptic/HapticActivators.h"
#include "Game/Haptic/HapticSystem.h"
#include "Game/Haptic/Match3HapticPlayer.h"
#include "Game/User/UserSettings.h"
#include "Match3/BoardInput/DragChainInput.h"
#include "Tests/Game/ServicesTest.h"

namespace Kestrane::Tests {
namespace {

using ToggleOption = UserSettings::ToggleOption;

class HapticTest : public ServicesTest {
protected:
    HapticTest() {
        // The two haptics give their kind in both accepted spellings, by name and by number; the
        // tests expect HeavyImpact from the number. The pattern's escaped quotes become plain ones
        // once the JSON is read, which is the text compared later.
        WriteContent("TestHaptics.assets.json", R"({
            "Light": {"type": "HapticType", "id": "test.haptic.light", "_type": "LightImpact"},
            "Heavy": {"type": "HapticType", "id": "test.haptic.heavy", "_type": 6},
            "Pattern": {"type": "TextAsset", "id": "test.haptic.pattern", "_text": "{\"Pattern\": []}"}})");
        device.Played += [this](HapticKind kind) { played.push_back(kind); };
        device.PatternPlayed +=
            [this](const std::string& pattern, HapticKind fallback) { patterns.emplace_back(pattern, fallback); };
        device.Stopped += [this] { ++stops; };
        Bind(Spawn(R"({"active": false, "components": [{"type": "SaveGroup"}]})")->GetComponent<SaveGroup>());
        BindNewComponent<DataVariablesManager>();
        // Only the first test sets the switch or the device's support, so the others depend on
        // haptics being on in fresh settings and supported by the device.
        settings = Bind(Instantiate<UserSettings>(R"({"components": [{"type": "UserSettings"}]})"));
    }

    /// Wakes it now, so that it asks the device as it is at this moment.
    Ref<HapticSystem> MakeSystem() {
        return Bind(Instantiate<HapticSystem>(R"({"components": [{"type": "HapticSystem"}]})"));
    }

    static std::shared_ptr<HapticType> Light() { return Assets::Load<HapticType>("TestHaptics#Light"); }

    // Initialized before the constructor's body runs, which is what lets the body subscribe to it.
    DesktopHaptics& device = Services::Get<DesktopHaptics>();
    Ref<UserSettings> settings;
    std::vector<HapticKind> played;
    std::vector<std::pair<std::string, HapticKind>> patterns;
    int stops = 0;
};

TEST_F(HapticTest, AHapticPlaysOnlyOnASupportingDeviceWithTheSwitchOn) {
    // The first row names std::tuple because the element type is deduced from it alone; the other
    // braced rows convert to it.
    for (const auto& [isSupported, option, isPlayed] : {std::tuple(true, ToggleOption::On, true),
                                                        {true, ToggleOption::Off, false},
                                                        {false, ToggleOption::On, false}}) {
        device.SetSupported(isSupported);
        settings->ToggleHaptic(option);
        const Ref<HapticSystem> system = MakeSystem();
        // Cleared after the system is made, so that only the calls below are counted.
        played.clear();
        patterns.clear();
        stops = 0;

        system->CallHaptic(Light());
        // A null haptic is ignored, and a pattern call needs both its pattern and its fallback. Of
        // the five play calls only the first and the third get through, giving one entry in each
        // list.
        system->CallHaptic(nullptr);
        system->CallPatternHaptic(Assets::Load<TextAsset>("TestHaptics#Pattern"), Light());
        system->CallPatternHaptic(nullptr, Light());
        system->CallPatternHaptic(Assets::Load<TextAsset>("TestHaptics#Pattern"), nullptr);
        system->StopAllHaptics();

        EXPECT_EQ(played, isPlayed ? std::vector{HapticKind::LightImpact} : std::vector<HapticKind>())
            << isSupported << " " << static_cast<int>(option);
        ASSERT_EQ(patterns.size(), isPlayed ? 1U : 0U);
        if (isPlayed) {
            EXPECT_EQ(patterns[0], (std::pair<std::string, HapticKind>(R"({"Pattern": []})", HapticKind::LightImpact)));
        }
        // Stopping does not ask the player's switch.
        EXPECT_EQ(stops, isSupported ? 1 : 0);
    }
}

// One cooldown covers both vibrations. Counting from the first event, the loop notifies at 0.30,
// 0.33 and 0.36 s and only the first is felt. The bomb at 0.64 s comes 0.34 s after that and is
// felt, while the chain finished in the same instant is not. The cooldown therefore has to lie
// above 0.06 s and be over within 0.3 s.
TEST_F(HapticTest, TheBoardIsFeltAtMostOncePerCooldownAndNotBeforeTheFirst) {
    MakeSystem();
    const Ref<MatchSystem> matchSystem =
        Bind(Spawn(R"({"components": [{"type": "MatchSystem"}]})")->GetComponent<MatchSystem>());
    const auto player = Instantiate<Match3HapticPlayer>(R"({"components": [{"type": "Match3HapticPlayer",
        "chainVibration": "TestHaptics#Light", "popVibration": "TestHaptics#Heavy"}]})");

    DragChainInput::OnChipSelected().Raise();
    EXPECT_TRUE(played.empty()) << "it starts cooling down";
    Pass(0.3);
    for (int notification = 0; notification < 3; ++notification) {
        DragChainInput::OnChipUnselected().Raise();
        Pass(0.03);
    }
    EXPECT_EQ(played, std::vector{HapticKind::LightImpact});

    Pass(0.25);
    // The bomb has to be raised first: whichever event comes first after the cooldown takes the
    // turn, and here that must be the heavy one.
    matchSystem->OnBombImpact.Raise();
    DragChainInput::OnChainFinished().Raise();
    EXPECT_EQ(played, (std::vector{HapticKind::LightImpact, HapticKind::HeavyImpact}));

    player->SetEnabled(false);
    // Long enough for the cooldown to run out, so that only being disabled can explain the
    // silence.
    Pass(0.3);
    matchSystem->OnPlusImpact.Raise();
    DragChainInput::OnChainFinished().Raise();
    EXPECT_EQ(played.size(), 2U) << "a disabled player hears nothing";
}

// The delay comes from the ParticleSystem on the same object, 0.5 s here. The first effect is
// disabled at 0.2 s and watched until 0.7 s, past the moment it would have played. The second is
// still silent at 0.4 s and has played by 0.6 s, exactly once.
TEST_F(HapticTest, AParticleHapticWaitsForItsEffectsDelayAndOnlyWhileEnabled) {
    MakeSystem();
    const auto make = [this] {
        return Instantiate<ParticleHaptic>(R"({"components": [{"type": "ParticleSystem", "_startDelay": 0.5},
            {"type": "ParticleHaptic", "_hapticType": "TestHaptics#Light"}]})");
    };
    const Ref<ParticleHaptic> cancelled = make();
    Pass(0.2);
    cancelled->SetEnabled(false);
    Pass(0.5);
    EXPECT_TRUE(played.empty());

    make();
    Pass(0.4);
    EXPECT_TRUE(played.empty());
    Pass(0.2);
    EXPECT_EQ(played, std::vector{HapticKind::LightImpact});
}

TEST_F(HapticTest, ActivatorsPlayTheirKindOrPattern) {
    MakeSystem();
    Instantiate<HapticComponentActivator>(
        R"({"components": [{"type": "HapticComponentActivator", "_hapticType": "TestHaptics#Heavy"}]})")
        ->CallHaptic();
    const auto pattern = Instantiate<PatternHapticComponentActivator>(R"({"components": [{"type":
        "PatternHapticComponentActivator", "_hapticPattern": "TestHaptics#Pattern", "_hapticType": "TestHaptics#Light"}]})");
    pattern->CallHaptic();
    pattern->StopAllHaptics();
    // The pattern activator's light haptic is only the fallback handed over with the pattern, so
    // it must not show up here as a haptic of its own.
    EXPECT_EQ(played, std::vector{HapticKind::HeavyImpact});
    EXPECT_EQ(patterns.size(), 1U);
    EXPECT_EQ(stops, 1);
}

}
}
