/*
 * Checks the event sent when a level is won, lost or left, and the log line written for a win. The
 * fixture binds all that the tracker depends on, and a test then makes the tracker, so that its
 * dependencies are there at its creation. Wins, losses and moves are played by raising the
 * systems' events directly, and leaving is played by disabling the tracker. The results are read
 * back from the recorded analytics events.
 */
#include "Core/AB/CohortsManager.h"
#include "Core/Debug/CheatPanel.h"
#include "Core/Saves/SaveGroup.h"
#include "Game/ChainStars/ChainStarsSystem.h"
#include "Game/LocalSession/LocalSessionManager.h"
#include "Game/LocalSession/Match3SessionIdProvider.h"
#include "Game/Tracking/LevelEndedTrackingEvent.h"
#include "Match3/Grid/GridAnimator.h"
#include "Match3/LevelCompletion/LevelFailureHandler.h"
#include "Match3/LevelCompletion/LevelFailureSystem.h"
#include "Match3/Moves/MovesSystem.h"
#include "Match3/Requirements/LimitationsSystem.h"
#include "Match3/StartSequence/LevelStartNotifier.h"
#include "Tests/Game/ServicesTest.h"

namespace Kestrane::Tests {
namespace {

class LevelEndedTrackingTest : public ServicesTest {
protected:
    LevelEndedTrackingTest() {
        WriteContent("TestEnd.assets.json", R"({"A": {"type": "UserCohort", "id": "test.end.a"}})");
        // Must come before MakeLevelCurrent, which writes into the provider created here.
        BindLevels();
        MakeLevelCurrent();
        Bind(Spawn(R"({"active": false, "components": [{"type": "SaveGroup"}]})")->GetComponent<SaveGroup>());
        Bind(Spawn(R"({"active": false, "components": [{"type": "CheatPanel"}]})")->GetComponent<CheatPanel>());
        Bind(Instantiate<CohortsManager>(R"({"components": [{"type": "CohortsManager", "_cohorts": ["TestEnd#A"]}]})"));
        Bind(Instantiate<LocalSessionManager>(
            R"({"components": [{"type": "LocalSessionManager", "_sessionExpiredTime": 60}]})"));
        Bind(Instantiate<Match3SessionIdProvider>(R"({"components": [{"type": "Match3SessionIdProvider"}]})"));
        Bind<IGoalsSystem>(Ref<IGoalsSystem>(GetInstantiator().InstantiateComponentOnNewGameObject<NoGoalsSystem>()));
        // The board's systems sleep: only their events and answers are used.
        const Ref<GameObject> board = Spawn(R"({"active": false, "components": [{"type": "LimitationsSystem"},
            {"type": "LevelFailureHandler"}, {"type": "LevelFailureSystem"}, {"type": "MovesSystem"},
            {"type": "GridAnimator"}, {"type": "ChainStarsSystem"}]})");
        Bind(board->GetComponent<LimitationsSystem>());
        Bind(board->GetComponent<LevelFailureHandler>());
        failures = Bind(board->GetComponent<LevelFailureSystem>());
        moves = Bind(board->GetComponent<MovesSystem>());
        Bind(board->GetComponent<GridAnimator>());
        Bind(board->GetComponent<ChainStarsSystem>());
        Bind(Instantiate<LevelStartNotifier>(R"({"components": [{"type": "LevelStartNotifier"}]})"));
    }

    // Must be called after the fixture is complete. The event and parameter names are chosen here,
    // and the tests look for the same words. "goal" has a name but is absent from the checked
    // keys, as the level has no goals.
    Ref<LevelEndedTrackingEvent> MakeTracker() {
        return Instantiate<LevelEndedTrackingEvent>(R"({"components": [{"type": "LevelEndedTrackingEvent",
            "_eventName": "level_end", "_levelNameParamName": "level", "_movesLeftParamName": "moves_left",
            "_resultParamName": "result", "_goalParamName": "goal", "_tryCountParam": "tries"}]})");
    }

    // Lists the result numbers in the order sent. In these tests 0 is a win, 1 a loss, 3 leaving
    // after a move and 4 leaving before one.
    std::vector<int> Results() const {
        std::vector<int> results;
        for (const RecordedEvent& event : EventsNamed("level_end")) {
            results.push_back(event.Get<int>("result"));
        }
        return results;
    }

    Ref<LevelFailureSystem> failures;
    Ref<MovesSystem> moves;
};

TEST_F(LevelEndedTrackingTest, AWonOrLostLevelIsReportedOnceToThePublisherFirst) {
    const Ref<LevelEndedTrackingEvent> tracker = MakeTracker();
    failures->LevelSucceeded.Raise();
    // Disabling counts as leaving, but the level has already been reported as won, so no second
    // event may follow.
    tracker->SetEnabled(false);
    ASSERT_EQ(Results(), std::vector{0});
    const RecordedEvent end = EventsNamed("level_end")[0];
    // The lists are compared in order, so the place of each parameter matters as well as its
    // presence.
    EXPECT_EQ(end.Keys(), (std::vector<std::string>{"level", "session_unique_id", "ab_test_group_id", "moves_left",
                                                    "Match3_level_unique_id", "result", "tries"}));
    EXPECT_EQ(end.Get<std::string>("level"), "Third");
    EXPECT_EQ(end.Get<std::string>("ab_test_group_id"), "A");
    EXPECT_EQ(end.Get<int>("moves_left"), 0) << "there is no moves limit to read";
    std::vector<std::string> lines;
    for (const LogEntry& entry : LogEntries()) {
        lines.push_back(entry.message);
    }
    EXPECT_THAT(lines,
                testing::Contains("Pebblekit.OnGameFinished event sended with parameters: Result:True | Stars: 0"));

    // Enabling starts a new round: the loss is reported although a win was sent before, which
    // gives 0 and then 1.
    tracker->SetEnabled(true);
    failures->LevelFailed.Raise();
    EXPECT_EQ(Results(), (std::vector{0, 1}));
}

TEST_F(LevelEndedTrackingTest, LeavingBeforeTheEndIsAnExitAfterTheFirstMoveOnly) {
    const Ref<LevelEndedTrackingEvent> tracker = MakeTracker();
    // No move has been made, so this first leave gives 4. After enabling again and one successful
    // move, the second leave gives 3.
    tracker->SetEnabled(false);
    tracker->SetEnabled(true);
    moves->MoveSucceed.Raise();
    tracker->SetEnabled(false);
    EXPECT_EQ(Results(), (std::vector{4, 3}));
}

}
}
