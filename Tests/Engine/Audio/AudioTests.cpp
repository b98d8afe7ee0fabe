/*
 * Tests sound from a source, through its mixer groups, to the samples that come out. The fixture
 * sends one source into the Effects group, whose parent Master takes its volume from the mixer
 * parameter `All`, so a level can be changed at the source, by a snapshot or at the top. The first
 * test opens the loopback output and measures what it hears. The others leave it closed and look
 * at game time, mixer levels or the clip's own samples.
 */
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/ContentFiles.h"
#include "Tests/Support/EngineTest.h"

#include <cstring>

namespace Kestrane::Tests {
namespace {

class AudioTest : public EngineTest {
protected:
    // Loudness is a sum of absolute samples and crossings a count of sign changes, so the first
    // follows volume and the second follows pitch. Both grow with the number of samples, so two
    // results compare only when equally long.
    struct Heard {
        float loudness = 0;
        float crossings = 0;
    };

    AudioTest() {
        WriteContent("TestMix.assets.json", R"({
            "Mixer": {"type": "AudioMixer", "id": "test.mixer", "_parameters": {"All": 0}},
            "Master": {"type": "AudioMixerGroup", "id": "test.master", "_mixer": "#Mixer", "_volumeParameter": "All"},
            "Effects": {"type": "AudioMixerGroup", "id": "test.effects", "_parent": "#Master"},
            "Quiet": {"type": "AudioMixerSnapshot", "id": "test.quiet", "_volumes": {"Effects": -20}},
            "Plain": {"type": "AudioMixerSnapshot", "id": "test.plain"}})");
        source =
            Spawn(
                R"({"components": [{"type": "AudioSource", "_clip": "Sounds/Chain1", "_outputGroup": "TestMix#Effects"}]})")
                ->GetComponent<AudioSource>();
    }

    /// Plays the sound anew, and listens once any change of level has settled.
    Heard Hear() {
        source->Play();
        RunFrames();
        AudioOutput::Listen(1000);
        Heard heard;
        float last = 0;
        for (const float sample : AudioOutput::Listen(3000)) {
            heard.loudness += std::abs(sample);
            // The exchange hands back the previous sample while storing this one, and a negative
            // product means the sign flipped: 0.2 then -0.1 counts, 0.2 then 0.1 does not. A
            // sample of exactly zero gives no crossing on either side.
            heard.crossings += std::exchange(last, sample) * sample < 0 ? 1 : 0;
        }
        return heard;
    }

    Ref<AudioSource> source;
};

TEST_F(AudioTest, GainPitchAndAMutedGroupChangeTheMix) {
    ASSERT_TRUE(AudioOutput::OpenLoopback());
    const Heard plain = Hear();
    ASSERT_GT(plain.loudness, 10);
    source->SetVolume(0.5F);
    EXPECT_NEAR(Hear().loudness / plain.loudness, 0.5, 0.02);
    // The volume is still 0.5 here, which does not matter, as halving each sample leaves its sign
    // alone.
    source->SetPitch(2);
    EXPECT_NEAR(Hear().crossings / plain.crossings, 2, 0.3);
    source->OutputGroup()->Mixer()->SetFloat("All", AudioMixer::Silence);
    EXPECT_LT(Hear().loudness, plain.loudness / 1000);
    // Silence at the top of the mix must not stop the source.
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, WithoutADeviceASoundRunsOnTheGamesClockAndEnds) {
    source->SetPitch(2);
    source->Play();
    RunFrames(4);
    EXPECT_NEAR(source->Time(), 0.1, 1e-4);
    // At pitch 2 the clip lasts half its length, and part of it has already played, so this runs
    // past the end.
    RunSeconds(source->Clip()->Length() / 2);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLooping(true);
    source->Play();
    // Twice through the clip at pitch 2, so a source that did not loop would have stopped.
    RunSeconds(source->Clip()->Length());
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, SnapshotsBlendByWeightOverTime) {
    const std::vector<AudioMixer::WeightedSnapshot> blend{{Assets::Load<AudioMixerSnapshot>("TestMix#Quiet"), 3},
                                                          {Assets::Load<AudioMixerSnapshot>("TestMix#Plain"), 1}};
    AudioMixer& mixer = *source->OutputGroup()->Mixer();
    mixer.TransitionToSnapshots(blend, 1);
    RunFrames(20);
    // The weights 3 and 1 blend to (3 * -20 + 1 * 0) / 4 = -15, as Plain names no level for
    // Effects. Twenty frames are a third of the one-second transition, hence -5.
    EXPECT_NEAR(mixer.SnapshotLevel("Effects"), -5, 1e-3);
    RunSeconds(1);
    // The full -15 decibels as a factor: 10^(-15/20) = 0.1778.
    EXPECT_NEAR(source->OutputGroup()->Gain(), 0.1778, 1e-3);
}

TEST_F(AudioTest, ASoundReadInPiecesIsItsFileSamplesAsReadWhole) {
    const std::shared_ptr<AudioClip> clip = Assets::Load<AudioClip>("Sounds/Chain1");
    const std::vector<std::int16_t> whole = clip->ReadSamples();
    // The shipped file's samples follow the head of its data chunk.
    const std::string file = ContentFiles::Read("Sounds/Chain1.wav");
    // Skips the four letters of the chunk's name and its four-byte size.
    const std::size_t samples = file.find("data") + 8;
    ASSERT_EQ(file.size(), samples + whole.size() * 2);
    EXPECT_EQ(std::memcmp(whole.data(), file.data() + samples, whole.size() * 2), 0);
    // Pieces that end within a sample.
    AudioClip::SampleReader reader = clip->BeginReadingSamples();
    std::int64_t read = 0;
    while (!reader.IsDone()) {
        // Samples are two bytes, so an odd limit splits one between two reads.
        const std::int64_t piece = reader.Read(7);
        ASSERT_TRUE(piece > 0 && piece <= 7) << piece;
        read += piece;
    }
    EXPECT_EQ(reader.Read(7), 0);
    EXPECT_EQ(read, std::ssize(whole) * 2);
    EXPECT_EQ(std::move(reader).Take(), whole);
}

TEST_F(AudioTest, AMissingOrBrokenSoundIsAnErrorThatNamesIt) {
    WriteContent("Sounds/Cut.wav", ContentFiles::Read("Sounds/Chain1.wav").substr(0, 100));
    WriteContent("Sounds/Words.wav", "not a sound");
    // In turn: a file cut after 100 bytes, text that is no sound, and a name without a file.
    for (const std::string path : {"Sounds/Cut", "Sounds/Words", "Sounds/None"}) {
        EXPECT_THAT([&] { Assets::Load<AudioClip>(path); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(path)));
    }
}

}
}
