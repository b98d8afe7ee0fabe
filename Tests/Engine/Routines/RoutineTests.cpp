/*
 * Checks how many frames each kind of wait takes and what ends a routine early. The fixture's
 * coroutines write a step and the frame count into one shared list through Note, so a test can
 * compare both order and timing. Around awaits Do, which registers a clean-up, waits a frame and
 * then runs the deed that a test passes in, so a deed can stop, throw or do nothing from inside a
 * nest.
 */
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;

class RoutineHost final : public Component {};

class RoutineTest : public EngineTest {
protected:
    void Note(const std::string& step) { steps.push_back(step + "@" + std::to_string(FrameTime::FrameCount())); }

    Routine Nested() {
        Note("in");
        co_await NextFrame();
        Note("out");
    }

    Routine EveryWait() {
        co_await Nested();
        co_await WaitForSeconds(0);
        Note("zero");
        co_await WaitForSeconds(0.1F);
        Note("tenth");
        co_await EndOfFrame();
        Note("end");
        co_await WaitUntil([] { return true; });
        co_await WaitWhile([] { return FrameTime::FrameCount() < 10; });
        Note("condition");
        co_await host->StartRoutine(Nested());
        Note("joined");
    }

    // The first NextFrame matters: the deed runs only after StartRoutine has returned, so a deed
    // may use the handle assigned from it. "last" and Around's "outer" appear only if nothing
    // ended the routine.
    Routine Do(Action<> deed) {
        const Action<> cleanUp = [this] { Note("clean"); };
        co_await Finally(cleanUp);
        co_await NextFrame();
        deed();
        Note("after");
        co_await NextFrame();
        Note("last");
    }

    Routine Around(Action<> deed) {
        co_await Do(deed);
        Note("outer");
    }

    Routine Instant() {
        Note("instant");
        co_return;
    }

    Ref<RoutineHost> host = GameObject::Create()->AddComponent<RoutineHost>();
    std::vector<std::string> steps;
};

TEST_F(RoutineTest, EachWaitTakesItsOwnNumberOfFrames) {
    const RoutineHandle routine = host->StartRoutine(EveryWait());
    RunFrames(15);
    EXPECT_THAT(steps, ElementsAre("in@0", "out@1", "zero@2", "tenth@8", "end@8", "condition@10", "in@10", "out@11",
                                   "joined@12"));
    EXPECT_FALSE(routine);
}

TEST_F(RoutineTest, OneThatEndsInItsFirstStepIsNeverRunning) {
    EXPECT_FALSE(host->StartRoutine(Instant()));
    EXPECT_THAT(steps, ElementsAre("instant@0"));
}

TEST_F(RoutineTest, OneThatStopsItselfFinishesItsStepAndCleansUp) {
    RoutineHandle routine;
    const std::vector<Action<>> stops{[&] { routine.Stop(); }, [&] { host->StopAllRoutines(); },
                                      [&] { host->GetGameObject()->SetActive(false); },
                                      [&] { host->GetGameObject()->DestroyImmediate(); }};
    // DestroyImmediate has to stay last because it takes the host away, while SetActive(true)
    // undoes the stop before it. The frame count runs on between rounds, so only the start of each
    // step is compared.
    for (const Action<>& stop : stops) {
        host->GetGameObject()->SetActive(true);
        routine = host->StartRoutine(Around(stop));
        RunFrames(3);
        EXPECT_THAT(std::exchange(steps, {}), ElementsAre(testing::StartsWith("after"), testing::StartsWith("clean")));
        EXPECT_FALSE(routine);
    }
}

// The throw comes before Note("after"), so only the clean-up of frame 1 is noted, and Around never
// reaches "outer".
TEST_F(RoutineTest, AnExceptionEndsTheWholeNestAndIsLogged) {
    host->StartRoutine(Around([] { throw FormatError("bad"); }));
    RunFrames(3);
    EXPECT_THAT(steps, ElementsAre("clean@1"));
    EXPECT_THAT(TakeErrors(), ElementsAre("FormatError: bad"));
}

TEST_F(RoutineTest, RunsOnADisabledComponentButNotOnAnInactiveObject) {
    host->SetEnabled(false);
    // An empty deed can be called and does nothing, so "after@1" is still noted.
    host->StartRoutine(Around(nullptr));
    RunFrames();
    host->GetGameObject()->SetActive(false);
    EXPECT_FALSE(host->StartRoutine(Instant()));
    RunFrames();
    EXPECT_THAT(steps, ElementsAre("after@1", "clean@1"));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

}
}
