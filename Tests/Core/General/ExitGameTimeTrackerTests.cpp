/*
 * Checks that the time a player spent away is measured from the moment of leaving, whether the
 * game was paused or simply quit. A simulated clock stands behind the time system and is moved by
 * hand. State saved by one tracker is loaded into another, and the interval which that one reports
 * must equal the minutes passed in between.
 */
#include "Core/General/ExitGameTimeTracker.h"
#include "Core/Synchronization/DeserializationState.h"
#include "Core/Synchronization/SerializationState.h"
#include "Core/Time/TimeSystem.h"
#include "Engine/Time/SystemClock.h"
#include "Tests/Core/Saves/SavingTest.h"

namespace Kestrane::Tests {
namespace {

using ExitGameTimeTrackerTest = SavingTest;

/// Saves the tracker at the pause, as the save manager does.
class PauseSaver final : public BaseBehaviour {
public:
    SerializationState saved;

private:
    void OnApplicationPause(bool /*isPaused*/) override { GetComponent<ExitGameTimeTracker>()->Sync(saved); }
};

TEST_F(ExitGameTimeTrackerTest, TheSaveOfAPauseHoldsThatPauseWhoeverHearsOfItFirst) {
    const auto clock = std::make_shared<SimulatedClock>();
    Services::Provide<SystemClock>(clock);
    BindNewComponent<TimeSystem>();
    const Ref<PauseSaver> saver = Spawn("{}")->AddComponent<PauseSaver>();
    // The saver is added before the tracker, so it may hear of the pause first. The saved state
    // must hold the new pause even then.
    saver->GetGameObject()->AddComponent<ExitGameTimeTracker>();
    const auto passMinutes = [&](int minutes) {
        clock->Advance(TimeSpan::FromMinutes(minutes));
        RunFrames();
    };

    passMinutes(30);
    Application::ReportFocus(false);
    passMinutes(5);
    // The object stays inactive until the state is loaded, so the tracker starts with the saved
    // exit time. Before that its interval is zero.
    const auto next = Spawn(R"({"active": false})")->AddComponent<ExitGameTimeTracker>();
    EXPECT_EQ(next->ExitTimeInterval().Ticks(), 0);
    DeserializationState loaded(saver->saved.Root());
    next->Sync(loaded);
    next->GetGameObject()->SetActive(true);

    // Focus was lost at minute 30 and the tracker starts at minute 35, hence 5.
    EXPECT_EQ(next->ExitTimeInterval().TotalMinutes(), 5);
}

TEST_F(ExitGameTimeTrackerTest, QuittingWithoutLeavingFirstSavesTheInstantOfQuitting) {
    const auto launch = [&](std::shared_ptr<SimulatedClock> clock) {
        Services::Provide<SystemClock>(std::move(clock));
        BindNewComponent<TimeSystem>();
        StartSaves();
        const Ref<SaveGroup> group = AddGroup();
        const auto tracker = Instantiate<ExitGameTimeTracker>(R"({"components": [{"type": "ExitGameTimeTracker"}]})");
        // The tracker exists before the group is enabled, so it is already in place when the group
        // starts.
        group->SetEnabled(true);
        RunFrames();
        return tracker;
    };
    const auto clock = std::make_shared<SimulatedClock>();
    launch(clock);
    clock->Advance(TimeSpan::FromMinutes(30));
    RunFrames();
    Restart();

    clock->Advance(TimeSpan::FromMinutes(5));
    // No loss of focus is ever reported here. The same clock runs through both launches, so 5
    // means that the restart at minute 30 was saved; counting from the first launch would give 35.
    EXPECT_EQ(launch(clock)->ExitTimeInterval().TotalMinutes(), 5);
}

}
}
