#include "Tests/Support/EngineTest.h"
#include "Tools/Soak/FramePaces.h"

namespace Kestrane::Tests {
namespace {

constexpr int Levels = 12;

TEST(FrameLengthPlaythrough, EveryLevelIsWonOnLongOrShortFramesOrThroughStalls) {
    // Each level on one of the hard paces in turn; the soak tool plays every level on each.
    const auto paces = Soak::HardFramePaces();
    for (int room = 0; room < Levels; ++room) {
        const Soak::FramePace& pace = paces[static_cast<std::size_t>(room) % paces.size()];
        const Soak::LevelOutcome outcome = Soak::PlayLevel(room, pace);
        EXPECT_THAT(outcome.faults, testing::IsEmpty()) << pace.name << ", room " << room;
        EXPECT_TRUE(outcome.isWon) << pace.name << ", room " << room << " ended " << outcome.ending;
    }
}

}
}
