/*
 * Checks the counter that picks a higher sound for each further match of a cascade and starts
 * again once the board is at rest. The fixture builds an audio system and a two-chip board whose
 * match system object carries the counter, the player and three sources. Tests raise
 * MatchPerformed by hand and read from the player which source was asked for last.
 */
#include "Core/Audio/AudioSystemPlayer.h"
#include "Core/Saves/SaveGroup.h"
#include "Match3/Cell/CellProcessType.h"
#include "Match3/Matching/SystemSoundsSeriesCounter.h"
#include "Tests/Match3/BoardFixture.h"

namespace Kestrane::Tests {
namespace {

/// A match of some other kind than the chains'.
class ForeignMatch final : public Match {
public:
    using Match::Match;
    void Consume() override {}
};

class SoundsSeriesCounterTest : public BoardTest {
protected:
    // Content, save group and audio system are set up before Build creates the objects that play
    // through them. ASSERT macros cannot be used in a constructor, so the test itself checks that
    // a match was found.
    SoundsSeriesCounterTest() {
        WriteContent("TestMix.assets.json", R"({
            "Mixer": {"type": "AudioMixer", "id": "test.mixer"},
            "Effects": {"type": "AudioMixerGroup", "id": "test.effects", "_mixer": "#Mixer"}})");
        Bind(Spawn(R"({"active": false, "components": [{"type": "SaveGroup"}]})")->GetComponent<SaveGroup>(),
             "Settings");
        Bind(Instantiate<AudioSystem>(R"({"components": [{"type": "AudioSystem", "_groups": ["."]},
            {"type": "AudioSystemGroup", "_targetAudioGroup": "TestMix#Effects", "_maxAvailableSources": 4}]})"));

        std::string sounds;
        for (const char* name : {"One", "Two", "Three"}) {
            // Doubled braces come out of the format as single ones, and a comma goes before the
            // second and third source. All three share one clip, so they can be told apart by
            // their component, not by their sound.
            sounds += fmt::format(R"({}{{"name": "{}", "components": [
                {{"type": "AudioSource", "_clip": "Sounds/Chain1", "_outputGroup": "TestMix#Effects"}},
                {{"type": "SingleAudioSourceProvider"}}]}})",
                                  sounds.empty() ? "" : ",", name);
        }
        Build({"RR"}, {.boardComponents = R"(, {"type": "AudioSystemPlayer"},
                {"type": "SystemSoundsSeriesCounter", "_audioSourceProvider": "./Sounds",
                 "_stabilizationOrder": "Board/Orders#EndSoundSeries"})",
                       .boardChildren = R"(, {"name": "Sounds", "components": [
                {"type": "AudioSourceListProvider", "_children": ["./One", "./Two", "./Three"]}],
                "children": [)" + sounds +
                                        "]}"});
        counter = matchSystem->GetComponent<SystemSoundsSeriesCounter>();
        player = matchSystem->GetComponent<AudioSystemPlayer>();
        match = matchSystem->FindMatch({0, 0}, true);
    }

    /// Which of the three sources the player was last asked for: 1 to 3, or 0 for none.
    int LastSound() const {
        // The player keeps its last source, so an unchanged number can mean that the same source
        // was asked for again or that nothing was.
        const Ref<AudioSource> source = player->GetAudioSource();
        for (int number = 1; const char* name : {"Sounds/One", "Sounds/Two", "Sounds/Three"}) {
            if (source && source == matchSystem->GetTransform()->Find(name)->GetComponent<AudioSource>()) {
                return number;
            }
            ++number;
        }
        return 0;
    }

    /// Keeps a cell busy for a moment, so that the board comes to rest afterwards.
    void Cascade() {
        const auto process = Assets::Load<CellProcessType>("Test/Board#Matching");
        CellAt(0, 0)->BeginProcess(process);
        // The process ends at once; the two frames after it give the system time to notice that
        // the board is at rest.
        CellAt(0, 0)->EndProcess(process);
        RunFrames(2);
    }

    Ref<SystemSoundsSeriesCounter> counter;
    Ref<AudioSystemPlayer> player;
    MatchPtr match;
};

TEST_F(SoundsSeriesCounterTest, TheMatchesOfACascadePlayARisingSeriesThatStartsAgainAtRest) {
    ASSERT_NE(match, nullptr);
    std::vector<int> sounds;
    matchSystem->MatchPerformed.Raise(std::make_shared<ForeignMatch>(Vector2Int(0, 0), 0));
    sounds.push_back(LastSound());
    for (int i = 0; i < 4; ++i) {
        matchSystem->MatchPerformed.Raise(match);
        sounds.push_back(LastSound());
    }
    // Five matches are raised. The foreign one moves the count but leaves the player without a
    // source; the four others ask for 1, 2 and 3 and then stay at 3, the end of the list, while
    // the count goes on to 5.
    EXPECT_THAT(sounds, testing::ElementsAre(0, 1, 2, 3, 3)) << "a foreign match counts, but plays nothing";
    EXPECT_EQ(counter->CountIndexAudioTrack(), 5);

    Cascade();
    EXPECT_EQ(counter->CountIndexAudioTrack(), 0);
    matchSystem->MatchPerformed.Raise(match);
    EXPECT_EQ(counter->CountIndexAudioTrack(), 0) << "a match on a resting board is not counted";
    // Still the source from before the cascade: a match at rest asks for no new one, or this would
    // be 1.
    EXPECT_EQ(LastSound(), 3);

    // A busy cell takes the board out of rest, so the next match is counted and opens a new series
    // with the first source.
    CellAt(0, 0)->BeginProcess(Assets::Load<CellProcessType>("Test/Board#Matching"));
    matchSystem->MatchPerformed.Raise(match);
    EXPECT_EQ(LastSound(), 1);
    EXPECT_EQ(counter->CountIndexAudioTrack(), 1);
}

}
}
