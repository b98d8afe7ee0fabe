/*
 * Drives the frame rate controller with simulated slow and fast devices and records the rates it
 * announces. StartController subscribes before any frame runs, RunAt then plays frames at a chosen
 * speed, and the tests compare the recorded list with the current target rate.
 */
#include "Core/FrameRateManagement/FrameRateController.h"
#include "Core/Saves/SaveGroup.h"
#include "Core/SceneLoading/LoadingPrioritySystem.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;

class FrameRateControllerTest : public ContextTest {
protected:
    FrameRateControllerTest() {
        Bind(Spawn(R"({"active": false})")->AddComponent<SaveGroup>());
        FrameTime::SetVSyncEnabled(false);
    }

    void StartController(const std::string& intervalSeconds) {
        Instantiate<FrameRateController>(
            R"({"components": [{"type": "FrameRateController", "_frameRateAnalyzeInterval": )" + intervalSeconds +
            "}]}")
            ->OnFrameRateChanged += [this](int rate, int, int, int, int) { rates.push_back(rate); };
    }

    /// The test's frames are always a sixtieth of a second, so a slow device is played by faster game time.
    void RunAt(int framesPerSecond, int seconds) {
        // At 8 frames per second the scale is 60 / 8 = 7.5, so one frame covers an eighth of a
        // second of game time and 30 seconds take 240 frames.
        FrameTime::SetTimeScale(60.0F / static_cast<float>(framesPerSecond));
        RunFrames(framesPerSecond * seconds);
    }

    const Ref<LoadingPrioritySystem> loading = BindNewComponent<LoadingPrioritySystem>();
    std::vector<int> rates;
};

TEST_F(FrameRateControllerTest, TheRateDropsToWhatIsSustainedAndClimbsInSteps) {
    StartController("10");
    EXPECT_EQ(FrameTime::TargetFrameRate(), 60);

    const auto load = loading->PushPriority(LoadingPriority::High);
    RunAt(8, 30);
    load->Dispose();
    // Eleven seconds are just over one 10 second interval. The rate falls from 60 to 30 in a
    // single step, while the way back up goes by tens and needs several intervals.
    RunAt(16, 11);
    EXPECT_THAT(rates, ElementsAre(30));

    RunAt(64, 40);
    EXPECT_THAT(rates, ElementsAre(30, 40, 50, 60));
    EXPECT_EQ(FrameTime::TargetFrameRate(), 60);
}

TEST_F(FrameRateControllerTest, AnIntervalTooShortToJudgeByIsReportedOnce) {
    StartController("1");
    RunAt(16, 5);

    EXPECT_THAT(rates, testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("too short")));
}

}
}
