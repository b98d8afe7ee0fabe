#include "Tests/Support/EngineTest.h"
#include "Tools/Soak/FramePaces.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

/// Each level on one of the hard paces in turn; the soak tool plays every level on each.
class FrameLengthTest : public testing::TestWithParam<int> {};

TEST_P(FrameLengthTest, TheLevelIsWonOnLongOrShortFramesOrThroughStalls) {
    const int room = GetParam();
    const auto paces = Soak::HardFramePaces();
    const Soak::FramePace& pace = paces[static_cast<std::size_t>(room) % paces.size()];
    const Soak::LevelOutcome outcome = Soak::PlayLevel(room, pace);
    EXPECT_THAT(outcome.faults, testing::IsEmpty()) << pace.name;
    EXPECT_TRUE(outcome.isWon) << pace.name << ": it ended " << outcome.ending;
}

INSTANTIATE_TEST_SUITE_P(Levels, FrameLengthTest, testing::Range(0, 12),
                         [](const auto& room) { return fmt::format("Level{}", room.param); });

}
}
