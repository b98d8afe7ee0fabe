#include "Tests/Support/EngineTest.h"
#include "Tools/Soak/MonkeyRuns.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

/// A short run from one start, the rooms screen or a level; the soak tool runs the long ones.
class MonkeyRunTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyRunTest, LogsNoErrorAndLeavesTheGameToBeBroughtBackAndPlayed) {
    const int start = GetParam();
    const Soak::MonkeyRunSettings settings{
        .seeds = 1, .firstSeed = static_cast<std::uint32_t>(102 + start), .actions = 100, .starts = {start}};
    const Soak::MonkeyRunResult result = Soak::RunMonkeys(settings);
    EXPECT_EQ(result.runs, 1);
    EXPECT_THAT(result.faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Starts, MonkeyRunTest, testing::ValuesIn(Soak::EveryStart()), [](const auto& start) {
    return start.param == Soak::RoomsScreen ? std::string("Rooms") : fmt::format("Level{}", start.param);
});

}
}
