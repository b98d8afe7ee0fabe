/*
 * Checks the audio layer from the mixer parameters up to playlists. The fixture sets up one system
 * with a group that lets two sources be heard, and one player whose stops are counted. Sources are
 * made per test, with a fade effect where needed, and time advances only by running frames. The
 * frame counts rest on sixty frames a second: three frames are 0.05 seconds.
 */
#include "Core/Audio/AudioMuteToggle.h"
#include "Core/Audio/AudioSourceProviderController.h"
#include "Core/Saves/SaveGroup.h"
#include "Core/Synchronization/DeserializationState.h"
#include "Core/Synchronization/SerializationState.h"
#include "Engine/Interface/Toggle.h"
#include "Tests/Support/ContextTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

class AudioSystemTest : public ContextTest {
protected:
    AudioSystemTest() {
        // Volume runs from -80 to 0 in absolute terms, which is 0 to 1 normalised. Fixed is given
        // neither a parameter name nor a limit.
        WriteContent("TestMix.assets.json", R"({
            "Mixer": {"type": "AudioMixer", "id": "test.mixer", "_parameters": {"Volume": 0}},
            "Effects": {"type": "AudioMixerGroup", "id": "test.effects", "_mixer": "#Mixer"},
            "Volume": {"type": "AudioMixerExposedParameter", "id": "test.volume", "_audioMixer": "#Mixer", "_exposedParameterName": "Volume", "_maxAbsoluteValue": -80},
            "Fixed": {"type": "AudioMixerExposedParameter", "id": "test.fixed", "_audioMixer": "#Mixer"}})");
        // The group stays asleep, so that the system may register with it.
        Bind(Spawn(R"({"active": false, "components": [{"type": "SaveGroup"}]})")->GetComponent<SaveGroup>(),
             "Settings");
        // Two audible sources and a Music level of -6 are the figures the group test relies on.
        system = Bind(Instantiate<AudioSystem>(
            R"({"components": [{"type": "AudioSystem", "_groups": ["."], "_savedParameters": ["TestMix#Volume"]},
            {"type": "AudioSystemGroup", "_targetAudioGroup": "TestMix#Effects", "_maxAvailableSources": 2, "_snapshot": {"_volumes": {"Music": -6}}}]})"));
        player = Instantiate<AudioSystemPlayer>(
            R"({"components": [{"type": "AudioSystemPlayer"}, {"type": "AudioSourceProviderController"}]})");
        player->Stopped += [this] { ++stops; };
    }

    // The extra text is added to the component list, so it must begin with a comma.
    Ref<AudioSource> MakeSource(const std::string& extra = "") {
        return Spawn(
                   R"({"components": [{"type": "AudioSource", "_clip": "Sounds/Chain1", "_outputGroup": "TestMix#Effects"})" +
                   extra + "]}")
            ->GetComponent<AudioSource>();
    }

    Ref<AudioSource> MakeFading(float seconds) {
        return MakeSource(R"(, {"type": "FadeOutEffect", "_duration": )" + std::to_string(seconds) + "}");
    }
    // Read from the source on the player's own object and not from the one passed to Play, since
    // that is where fades are heard.
    float HeardVolume() const { return player->GetComponent<AudioSource>()->Volume(); }

    Ref<AudioSystem> system;
    Ref<AudioSystemPlayer> player;
    int stops = 0;
};

TEST_F(AudioSystemTest, AParameterIgnoresTinyChangesClampsAndIsSavedNormalised) {
    const auto volume = Assets::Load<AudioMixerExposedParameter>("TestMix#Volume");
    int changes = 0;
    volume->ValueChanged += [&] { ++changes; };
    // Too close to the present value of 0 to count as a change, so only the next call raises the
    // event. That one is clamped from 5 to 0, or 1 normalised.
    volume->SetAbsoluteValue(-0.0005F);
    volume->SetAbsoluteValue(5);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(volume->NormalizedValue(), 1);
    EXPECT_EQ(Assets::Load<AudioMixerExposedParameter>("TestMix#Fixed")->NormalizedValue(), 0);

    volume->SetNormalizedValue(0.25F);
    SerializationState saving;
    system->Sync(saving);
    const std::shared_ptr<DictionaryNode> saved = saving.Root();
    EXPECT_EQ(saved->GetFloat("Volume"), 0.25F);
    // Moves the value away, so that only loading can bring it back. The saved 0.25 then gives -80
    // + 0.25 * 80 = -60.
    volume->SetNormalizedValue(1);
    DeserializationState loading(saved);
    system->Sync(loading);
    EXPECT_EQ(volume->AbsoluteValue(), -60);
}

TEST_F(AudioSystemTest, AMuteToggleShowsTheVolumeWithoutWritingItAndWritesEachChange) {
    struct Case {
        bool isInverted;
        float stored;
        bool isOnAtFirst;
    };
    const auto volume = Assets::Load<AudioMixerExposedParameter>("TestMix#Volume");
    // A plain toggle is on when the volume is 0, an inverted one when it is above 0. The stored
    // 0.3 is neither end of the range, so a write during setup would show.
    for (const Case& test :
         {Case{false, 0, true}, Case{false, 0.3F, false}, Case{true, 0, false}, Case{true, 0.3F, true}}) {
        SCOPED_TRACE(fmt::format("{} at {}", test.isInverted ? "inverted" : "plain", test.stored));
        // Set before the toggle is created, because the toggle takes its first state from the
        // volume.
        volume->SetNormalizedValue(test.stored);
        const auto toggle = Instantiate<Toggle>(fmt::format(
            R"({{"components": [{{"type": "Toggle"}}, {{"type": "AudioMuteToggle", "_parameter": "TestMix#Volume", "_isInvertedToggle": {}}}]}})",
            test.isInverted));
        EXPECT_EQ(toggle->IsOn(), test.isOnAtFirst);
        EXPECT_NEAR(volume->NormalizedValue(), test.stored, 1e-4);
        // On is silent, unless inverted.
        for (const bool isOn : {!test.isOnAtFirst, test.isOnAtFirst}) {
            // The opposite of the first state comes first, so both calls are real changes. An
            // inverted toggle that is on gives 1, a plain one 0.
            toggle->SetIsOn(isOn);
            EXPECT_EQ(volume->NormalizedValue(), isOn != test.isInverted ? 0 : 1) << isOn;
        }
        toggle->GetComponent<AudioMuteToggle>()->SetEnabled(false);
        toggle->SetIsOn(!test.isOnAtFirst);
        // The loop left the toggle in its first state, and the volume must still match that one
        // although the toggle has moved since.
        EXPECT_EQ(volume->NormalizedValue(), test.isOnAtFirst != test.isInverted ? 0 : 1) << "heard while disabled";
    }
}

TEST_F(AudioSystemTest, AGroupHearsItsOldestSourcesAndUndoesItsSnapshotHoweverTheyLeave) {
    const std::array sources{MakeSource(), MakeSource(), MakeSource()};
    // Taken now, because the first source is destroyed later and the second loses its group.
    const std::shared_ptr<AudioMixer> mixer = sources[0]->OutputGroup()->Mixer();
    for (const Ref<AudioSource>& source : sources) {
        system->Play(source);
    }
    // The group has room for two, and the third source to start is the one muted.
    EXPECT_TRUE(sources[2]->IsMuted());
    sources[0]->GetGameObject()->DestroyImmediate();
    // This source was never played, so stopping it must not upset the group. The place for the
    // third comes from the destroyed first one.
    system->Stop(MakeSource());
    RunFrames();
    EXPECT_FALSE(sources[2]->IsMuted());

    // The source no longer names its group when it is stopped, so the system has to find it by
    // other means.
    sources[1]->SetOutputGroup(nullptr);
    system->Stop(sources[1]);
    // The third source is still playing, so the snapshot stays. It is undone only when that one
    // has ended too.
    EXPECT_EQ(mixer->SnapshotLevel("Music"), -6);
    RunSeconds(sources[2]->Clip()->Length() + 0.1);
    EXPECT_EQ(mixer->SnapshotLevel("Music"), 0);
}

TEST_F(AudioSystemTest, AnotherSoundWaitsForTheFadeOutAndAnAbandonedStopNeverRuns) {
    const Ref<AudioSource> first = MakeFading(0.1F);
    const Ref<AudioSource> second = MakeFading(30);
    player->Play(first);
    // Replacing a sound begins with the fade of the old one, so the first source stays current for
    // now.
    player->Play(second);
    RunFrames(3);
    EXPECT_EQ(player->GetAudioSource(), first);
    // Three frames are half of the 0.1 second fade. Five more go past its end, and the second
    // source takes over.
    EXPECT_NEAR(HeardVolume(), 0.5, 0.01);
    RunFrames(5);
    EXPECT_EQ(player->GetAudioSource(), second);
    EXPECT_EQ(stops, 1);

    // The clip ends long before the 30 second fade is over, so this stop is abandoned and its
    // callback must not run, not even when the player starts again.
    player->Stop([] { ADD_FAILURE() << "the sound ended before its stop"; });
    RunSeconds(31);
    player->Play();
    RunFrames(3);
    EXPECT_TRUE(player->IsPlaying());
    // One stop for the replaced sound and one for the clip that ran out; the abandoned stop adds
    // none.
    EXPECT_EQ(stops, 2);
}

TEST_F(AudioSystemTest, ASecondStopDuringAFadeKeepsTheFadeAndCompletesBothStopsOnce) {
    const Ref<AudioSource> fading = MakeFading(0.5F);
    // Looping, so that only the fade can end the sound.
    fading->SetLooping(true);
    player->Play(fading);
    RunFrames(2);
    std::array<int, 2> callbacks{};
    player->Stop([&] { ++callbacks[0]; });
    // About half of the 0.5 second fade, which takes 30 frames.
    RunFrames(15);
    const float halfway = HeardVolume();
    EXPECT_LT(halfway, 0.9F);
    player->Stop([&] { ++callbacks[1]; });
    RunFrames(1);
    // A restarted fade would be back near full volume.
    EXPECT_LT(HeardVolume(), halfway) << "the fade began again";
    RunFrames(30);
    EXPECT_EQ(callbacks, (std::array{1, 1}));
    EXPECT_FALSE(player->IsPlaying());
    // Both callers are told, but the sound itself stopped only once.
    EXPECT_EQ(stops, 1);
}

TEST_F(AudioSystemTest, AStopDoesNotWaitForAFadeThatHasBeenUnloaded) {
    const Ref<AudioSource> first = MakeFading(30);
    const Ref<AudioSource> second = MakeSource();
    // Without looping, the natural end of the clip could let the second sound in and hide a stop
    // that hangs.
    first->SetLooping(true);
    player->Play(first);
    player->Play(second);
    // Takes the 30 second fade with it. The player has to notice this within three frames and not
    // wait for an effect that is gone.
    first->GetGameObject()->Destroy();
    RunFrames(3);
    EXPECT_EQ(player->GetAudioSource(), second);
}

TEST_F(AudioSystemTest, AFadeOutOfNoTimeEndsSilentAndLetsTheStopThrough) {
    // With a duration of zero the fade has no progress to compute, yet it must reach silence and
    // report its end.
    player->Play(MakeFading(0));
    RunFrames(2);
    bool isStopped = false;
    player->Stop([&] { isStopped = true; });
    RunFrames(2);
    EXPECT_TRUE(isStopped);
    EXPECT_EQ(HeardVolume(), 0);
}

TEST_F(AudioSystemTest, AFadeInEndsAtFullVolumeEvenIfNoFrameFallsInsideIt) {
    // Both durations are shorter than a frame, which lasts about 0.017 seconds, so the fade is
    // over before any frame can show a value in between.
    for (const std::string seconds : {"0", "0.001"}) {
        // Clears what the previous round left playing, so that each fade starts on its own.
        player->Stop();
        player->Play(MakeSource(R"(, {"type": "FadeInEffect", "_duration": )" + seconds + "}"));
        RunFrames(3);
        EXPECT_EQ(HeardVolume(), 1) << seconds;
    }
}

TEST_F(AudioSystemTest, DelayedPlaysComeInOrderAndOnlyANaturalEndDisposesThePlayer) {
    const Ref<AudioSource> first = MakeSource();
    player->SetDestroyOnStop(true);
    player->Play(first, 0.1F);
    // Its delay has run out after three frames, but it was asked for second and must not overtake
    // the first.
    player->Play(MakeSource(), 0.02F);
    RunFrames(3);
    EXPECT_EQ(player->GetAudioSource(), first);
    RunSeconds(0.1);
    // The first sound was replaced here. That is a stop as well, yet the player must survive it in
    // spite of SetDestroyOnStop.
    EXPECT_NE(player->GetAudioSource(), first);
    RunSeconds(first->Clip()->Length() + 0.1);
    // The second sound ran to its own end, which does dispose of the player; its reference then
    // tests false.
    EXPECT_FALSE(player);
}

TEST_F(AudioSystemTest, APlaylistGoesOnByItselfAndStaysStoppedHoweverOftenItWasStarted) {
    // The list holds two different kinds of provider. The random one has a single item, so its
    // choice is certain.
    const auto list =
        Spawn(R"({"components": [{"type": "AudioSourceListProvider", "_children": ["./A", "./B"]}], "children": [
        {"name": "A", "components": [{"type": "AudioSource", "_clip": "Sounds/Chain1"}, {"type": "SingleAudioSourceProvider"}]},
        {"name": "B", "components": [{"type": "AudioSource", "_clip": "Sounds/MusicWin"}, {"type": "RandomAudioSourceProvider", "_items": [[".", 1]]}]}]})")
            ->GetComponent<AudioSourceProvider>();
    const auto playlist = player->GetComponent<AudioSourceProviderController>();
    playlist->SetProvider(list);
    playlist->Play();
    // Long enough for the first clip to end and the list to move on without another call.
    RunSeconds(4);
    EXPECT_EQ(player->GetAudioSource()->Name(), "B");
    // A second start while it is running must not leave something behind that goes on after the
    // single stop.
    playlist->Play();
    playlist->Stop();
    RunFrames(2);
    EXPECT_FALSE(player->IsPlaying());
    // An index past the two children gives nothing, and so does a list without children below.
    EXPECT_FALSE(list->ElementAt(2));
    EXPECT_FALSE(Spawn(R"({"components": [{"type": "AudioSourceListProvider"}]})")
                     ->GetComponent<AudioSourceProvider>()
                     ->GetAudioSource());
}

}
}
