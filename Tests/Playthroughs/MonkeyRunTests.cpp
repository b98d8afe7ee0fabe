#include "Tests/Support/EngineTest.h"
#include "Tools/Soak/MonkeyRuns.h"

namespace Kestrane::Tests {
namespace {

TEST(MonkeyRuns, RandomPlayFromTheRoomsAndEachLevelLogsNoErrorAndLeavesTheGameToBePlayed) {
    // A short run from each start, with seeds of their own; the soak tool runs the long ones.
    const Soak::MonkeyRunSettings settings{.seeds = 13, .firstSeed = 101, .actions = 100, .starts = Soak::EveryStart()};
    const Soak::MonkeyRunResult result = Soak::RunMonkeys(settings);
    EXPECT_EQ(result.runs, 13);
    EXPECT_THAT(result.faults, testing::IsEmpty());
}

}
}
