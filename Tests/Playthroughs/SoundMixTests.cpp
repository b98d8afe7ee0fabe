/*
 * Plays levels with the audio going to a loopback and checks how loud the mix gets and which clips
 * sound. A MixRecorder placed in the running game pulls the samples due in each frame and notes
 * the clips playing, and HearLevel sums that up for one level played to its win. Listen is called
 * after the run has been created and before the level is entered, and the recorder is read before
 * the run quits.
 */
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/SceneManager.h"
#include "Tests/Playthroughs/Player.h"

#include <cmath>
#include <fstream>
#include <set>

namespace Kestrane::Tests {
namespace {

/// Hears each frame's share of the mix as it is made, before any limiter, and notes every clip that sounds in it.
class MixRecorder final : public Component {
public:
    // Its size also marks how far the mix has been read, so nothing else may add to it or clear
    // it.
    std::vector<float> heard;
    std::set<std::string> clips;

private:
    void LateUpdate() override {
        // The total due since time zero, not this frame's share, so rounding never adds up. At 100
        // samples a second and frames of 0.016 s the totals are 2, 3, 5, 6 and 8; rounding each
        // share alone would give 10 after five frames.
        const auto due = static_cast<std::size_t>(std::lround(FrameTime::UnscaledTime() * AudioOutput::LoopbackRate));
        // A very short frame can have no new sample due. The check also keeps the unsigned
        // subtraction below from wrapping.
        if (due > heard.size()) {
            const std::vector<float> samples = AudioOutput::Listen(static_cast<int>(due - heard.size()));
            heard.insert(heard.end(), samples.begin(), samples.end());
        }
        // Looks again in every frame, since a short clip may be over by the end of the level. One
        // that starts and stops between two looks is not noted.
        for (const Ref<AudioSource>& source : SceneManager::FindAll<AudioSource>(Inactive::Include)) {
            if (source->IsPlaying() && !source->IsMuted() && source->Clip()) {
                clips.insert(source->Clip()->Name());
            }
        }
    }
};

}

KESTRANE_TYPE(MixRecorder, Component);

namespace {

/// Hears the mix from now on, across scene loads.
Ref<MixRecorder> Listen() {
    // An expectation rather than an assertion, because this function returns a value.
    EXPECT_TRUE(AudioOutput::OpenLoopback());
    const Ref<GameObject> ears = GameObject::Create("Ears");
    // Entering a level loads a scene, which would otherwise take the recorder with it.
    SceneManager::KeepAcrossLoads(ears);
    return ears->AddComponent<MixRecorder>();
}

/// Opens every room, so that a level is entered by swiping to it.
void UnlockEveryRoom(const TemporaryFolder& data, int lessonsDone) {
    // Has to be written before the run is created on this folder.
    std::ofstream(data.Path() / "preferences.json")
        << fmt::format(R"({{"LevelAmountDone": 99, "LastTutorialCompleted": {}}})", lessonsDone);
}

/// What the mix held while a level was played through to its end.
struct LevelHeard {
    float peak = 0;  ///< the loudest moment, pre-limiter
    std::set<std::string> clips;
};

LevelHeard HearLevel(int index) {
    const TemporaryFolder data;
    // Levels 0 to 2 are played with their own lesson still to come, and later ones with all three
    // done: index 1 gives 1, index 8 gives 3.
    UnlockEveryRoom(data, std::min(index, 3));
    Playtest::Interpreter interpreter(Playtest::SessionSettings{.dataFolder = data.Path().string()});
    const Ref<MixRecorder> recorder = Listen();
    // On to the win screen, whose stars and coins come after it has appeared.
    for (const std::string& command : {fmt::format("enter {}", index), std::string("autoplay"),
                                       std::string("wait popup MissionCompletePopup"), std::string("wait 2")}) {
        EXPECT_THAT(interpreter.Execute(command), testing::HasSubstr(R"("ok":true)")) << command;
    }
    const std::vector<float>& heard = recorder->heard;
    // Without more than five seconds of sound, a peak below full scale would prove nothing.
    EXPECT_GT(heard.size(), 5U * AudioOutput::LoopbackRate);
    float peak = 0;
    double energy = 0;
    for (const float sample : heard) {
        peak = std::max(peak, std::abs(sample));
        energy += sample * sample;
    }
    // The root mean square, which a single loud click cannot lift as it would the peak. The
    // divisor is at least 1 because the check above does not stop an empty recording from getting
    // here.
    EXPECT_GT(std::sqrt(energy / std::max<std::size_t>(heard.size(), 1)), 0.01) << "the level is all but silent";
    EXPECT_TRUE(interpreter.HasSucceeded()) << "the game logged an error in level " << index;
    // Copies the clips out while the run that holds the recorder is still alive.
    LevelHeard result{.peak = peak, .clips = recorder->clips};
    interpreter.GetSession().Quit();
    return result;
}

/// The music clips that can be heard now.
std::vector<std::string> MusicHeard() {
    const std::shared_ptr<AudioMixerGroup> music = Assets::Load<AudioMixerGroup>("Audio/Mixer#Music");
    std::vector<std::string> heard;
    for (const Ref<AudioSource>& source : SceneManager::FindAll<AudioSource>(Inactive::Include)) {
        // Compares the group itself, so a source counts only if it plays straight into the music
        // group.
        if (source->IsPlaying() && !source->IsMuted() && source->Clip() && source->OutputGroup() == music) {
            heard.push_back(source->Clip()->Name());
        }
    }
    return heard;
}

TEST(SoundMixPlaythrough, TheRoomsAndALevelEachPlayTheirOwnMusicAlone) {
    const TemporaryFolder data;
    Playtest::Interpreter interpreter(Playtest::SessionSettings{.dataFolder = data.Path().string()});
    const auto at = [&](const std::string& command) {
        EXPECT_THAT(interpreter.Execute(command), testing::HasSubstr(R"("ok":true)")) << command;
        // A second for one music to give way to the other; if both still played, the list would
        // have two entries and fail the match.
        interpreter.GetSession().RunFor(1);
        return MusicHeard();
    };
    EXPECT_THAT(at("wait rooms"), testing::ElementsAre("MusicRooms"));
    EXPECT_THAT(at("enter 0"), testing::ElementsAre("MusicLevel"));
    EXPECT_THAT(at("leave"), testing::ElementsAre("MusicRooms"));
    EXPECT_TRUE(interpreter.HasSucceeded()) << "the game logged an error";
    interpreter.GetSession().Quit();
}

// Each level gets a fresh run and folder. The peak is taken before the limiter, so staying below 1
// means the mix itself fits.
TEST(SoundMixPlaythrough, LevelsOfChainsBombsPlusesAndCratesPlayedToTheirEndNeverReachFullScale) {
    for (const int index : {0, 1, 2, 8, 11}) {
        const LevelHeard heard = HearLevel(index);
        EXPECT_LT(heard.peak, 1.0F) << "level " << index;
    }
}

TEST(SoundMixPlaythrough, PlayedLevelsSoundTheBoardTheirMomentsAndTheirEnd) {
    // Gathered over all four levels, so each clip below has to sound in at least one of them, not
    // in every one.
    std::set<std::string> heard;
    for (const int index : {0, 6, 7, 8}) {
        const LevelHeard level = HearLevel(index);
        EXPECT_LT(level.peak, 1.0F) << "level " << index;
        heard.insert(level.clips.begin(), level.clips.end());
    }
    for (const char* clip : {"Swipe", "BoardAppear", "Land", "Teleport", "Exit", "GoalLand", "GoalDone", "Repair",
                             "MovesLow", "Win", "Star", "Coin"}) {
        EXPECT_TRUE(heard.contains(clip)) << clip << " was never heard";
    }
}

TEST(SoundMixPlaythrough, RunningOutOfMovesSighsAsTheQuestionComesUp) {
    const TemporaryFolder data;
    UnlockEveryRoom(data, 3);
    Player play(data);
    const Ref<MixRecorder> recorder = Listen();
    play("enter 4");
    // Checked before the loss, so that the clip found later can only come from what happened after
    // the level began.
    EXPECT_FALSE(recorder->clips.contains("Lose")) << "a level that has only begun sighs";
    play.LoseTheLevel({"Red", "Yellow", "Green"});
    play("wait popup OutOfMovesPopup");
    // Gives the recorder more frames in which to catch the clip after the popup is up.
    play("wait 1");
    EXPECT_TRUE(recorder->clips.contains("Lose"));
    float peak = 0;
    for (const float sample : recorder->heard) {
        peak = std::max(peak, std::abs(sample));
    }
    EXPECT_LT(peak, 1.0F);
}
}
}
