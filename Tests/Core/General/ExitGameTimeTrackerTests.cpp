#include "Core/General/ExitGameTimeTracker.h"
#include "Core/Synchronization/DeserializationState.h"
#include "Core/Synchronization/SerializationState.h"
#include "Core/Time/TimeSystem.h"
#include "Engine/Time/SystemClock.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

using ExitGameTimeTrackerTest = ContextTest;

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
    saver->GetGameObject()->AddComponent<ExitGameTimeTracker>();
    const auto passMinutes = [&](int minutes) {
        clock->Advance(TimeSpan::FromMinutes(minutes));
        RunFrames();
    };

    passMinutes(30);
    Application::ReportFocus(false);
    passMinutes(5);
    const auto next = Spawn(R"({"active": false})")->AddComponent<ExitGameTimeTracker>();
    EXPECT_EQ(next->ExitTimeInterval().Ticks(), 0);
    DeserializationState loaded(saver->saved.Root());
    next->Sync(loaded);
    next->GetGameObject()->SetActive(true);

    EXPECT_EQ(next->ExitTimeInterval().TotalMinutes(), 5);
}

}
}
