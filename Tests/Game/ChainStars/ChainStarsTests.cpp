/*
 * Checks two star counters fed by one event of the match system. StarsCountForWin counts a star as
 * soon as the event is raised and stores the total under its level's key, while ChainStarsSystem
 * counts only when a flying star lands. A test calls PlayLevel to create the first counter, Flying
 * for the second, and Star to raise the event, so a counter must exist before the stars meant for
 * it.
 */
#include "Engine/Files/Preferences.h"
#include "Engine/Text/Text.h"
#include "Game/ChainStars/ChainStarsSystem.h"
#include "Game/ChainStars/StarsCountForWin.h"
#include "Match3/Matching/MatchSystem.h"
#include "Tests/Game/LevelStandIns.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

/// Both counters of one level's stars, over a match system whose star event the test raises.
class ChainStarsTest : public ContextTest {
protected:
    ChainStarsTest() {
        matchSystem =
            Spawn(R"({"active": false, "components": [{"type": "MatchSystem"}]})")->GetComponent<MatchSystem>();
        Bind(matchSystem);
        selection->index = 4;
        Bind<ILevelSelection>(selection);
    }

    Ref<StarsCountForWin> PlayLevel() {
        if (const Ref<StarsCountForWin> previous = forWin) {
            // The previous counter has to go first, or both would hear the next star and write to
            // the same key.
            GetInstantiator().DisposeGameObject(previous->GetGameObject());
        }
        forWin = Instantiate<StarsCountForWin>(R"({"components": [{"type": "StarsCountForWin"}]})");
        return forWin;
    }

    // The star's flight takes 0.5 seconds, which the waits in the flying test are measured
    // against.
    Ref<ChainStarsSystem> Flying() {
        return Instantiate<ChainStarsSystem>(R"({"components": [{"type": "ChainStarsSystem",
            "starsCountPresenter": "./Count", "starMovementSequence": "./Star", "flyingStarTarget": "./Target"}],
            "children": [
                {"name": "Count", "components": [{"type": "Text"}, {"type": "StarsCountPresenter", "starsCountText": ":Text"}]},
                {"name": "Star", "components": [{"type": "LinearMovementController", "_time": 0.5},
                    {"type": "MovementSequence", "_controllers": [":LinearMovementController"]}]},
                {"name": "Target", "position": [0, 10, 0]}]})");
    }

    void Star(Vector3 position = {}) const { matchSystem->OnChainStarsHandled.Raise(position); }

    static int StoredStars(int level) {
        // The default of -1 tells a level that was never stored from any stored count.
        return Services::Get<Preferences>().GetInt(StarsCountForWin::LevelStarKeyPrefix + std::to_string(level), -1);
    }

    Ref<MatchSystem> matchSystem;
    std::shared_ptr<FixedLevelSelection> selection = std::make_shared<FixedLevelSelection>();
    Ref<StarsCountForWin> forWin;
};

TEST_F(ChainStarsTest, ALevelStoresEachNewStarAtOnceAndNoMoreThanThree) {
    PlayLevel();
    EXPECT_EQ(StoredStars(4), -1);
    std::vector<int> stored;
    for (int star = 0; star < 4; ++star) {
        Star();
        stored.push_back(StoredStars(4));
    }
    EXPECT_THAT(stored, testing::ElementsAre(1, 2, 3, 3));
    EXPECT_EQ(forWin->StarsCount(), 3);

    PlayLevel();
    EXPECT_EQ(forWin->StarsCount(), 0);
    // Starting a play resets the counter but writes nothing; the stored count changes with the
    // first star.
    EXPECT_EQ(StoredStars(4), 3) << "a play without stars leaves the last count";
    Star();
    EXPECT_EQ(StoredStars(4), 1) << "a later play overwrites it, even with fewer";
}

TEST_F(ChainStarsTest, AStarThatArrivesAfterTheWinHasMovedOnCountsForTheLevelThatWasPlayed) {
    PlayLevel();
    // The selection moves on to 5, but the counter keeps the level it was created for, so the star
    // is stored under 4.
    selection->NextLevelIndex();
    Star();
    EXPECT_EQ(StoredStars(4), 1);
    EXPECT_EQ(StoredStars(5), -1);
}

TEST_F(ChainStarsTest, TheWinScreenLightsTheEarnedStarsAndForgetsThemWhenItCloses) {
    // Bound before the screen is created, because the screen lights its stars from this counter.
    Bind(PlayLevel());
    Star();
    Star();
    // C starts active although only two stars are earned, so the presenter must also switch
    // unearned stars off.
    const Ref<GameObject> screen = Instantiate(R"({"components": [{"type": "StarCountWinPresenter",
        "winStars": [{"doneStar": "./A"}, {"doneStar": "./B"}, {"doneStar": "./C"}]}],
        "children": [{"name": "A", "active": false}, {"name": "B", "active": false}, {"name": "C"}]})");
    std::vector<bool> lit;
    for (const char* name : {"A", "B", "C"}) {
        lit.push_back(screen->GetTransform()->Find(name)->GetGameObject()->IsActiveSelf());
    }
    EXPECT_THAT(lit, testing::ElementsAre(true, true, false));
    screen->SetActive(false);
    EXPECT_EQ(forWin->StarsCount(), 0);
}

TEST_F(ChainStarsTest, AFlyingStarCountsWhenItLandsAndANewOneReplacesItInFlight) {
    PlayLevel();
    const Ref<ChainStarsSystem> flying = Flying();
    const Ref<Text> count = flying->GetTransform()->Find("Count")->GetComponent<Text>();
    const Ref<GameObject> star = flying->GetTransform()->Find("Star")->GetGameObject();
    EXPECT_FALSE(star->IsActiveSelf());
    EXPECT_EQ(count->GetText(), "0");

    Star({0, 0, 0});
    EXPECT_TRUE(star->IsActiveSelf());
    RunSeconds(0.1);
    // Replaces the first star 0.1 seconds into its flight and starts a new one of 0.5 seconds, so
    // at the next check, 0.3 seconds on, nothing has landed.
    Star({5, 0, 0});
    RunSeconds(0.3);
    EXPECT_EQ(flying->StarsCount(), 0);
    RunSeconds(0.5);
    EXPECT_EQ(flying->StarsCount(), 1);
    EXPECT_EQ(count->GetText(), "1");
    EXPECT_FALSE(star->IsActiveSelf());
    // Both events count here, although only the second star landed and the flying counter stands
    // at 1.
    EXPECT_EQ(forWin->StarsCount(), 2);

    // Each wait of 0.7 seconds lets a flight finish. Starting from 1, three more stars would make
    // 4, but the count stops at 3.
    for (int round = 0; round < 3; ++round) {
        Star();
        RunSeconds(0.7);
    }
    EXPECT_EQ(flying->StarsCount(), 3);
    EXPECT_FALSE(star->IsActiveSelf()) << "a star past the third does not fly";
}

}
}
