/*
 * Plays random chains twice from the same settings, checks the first run for faults, finished
 * boards, visited levels and refusals, and checks the second only for giving the same boards.
 */
#include "Tests/Support/EngineTest.h"
#include "Tools/Soak/ChainSoak.h"

namespace Kestrane::Tests {
namespace {

using Soak::ChainSoakSettings;

TEST(ChainSoak, RandomChainsOverEveryBoardFeatureLeaveEveryChipInOneCellUnderItsViewAndRepeat) {
    const ChainSoakSettings settings{
        .chains = 120, .seed = 5, .rooms = Soak::RoomsWithEveryBoardFeature(), .chainsPerVisit = 16};
    const auto first = Soak::SoakWithChains(settings);
    EXPECT_THAT(first.faults, testing::IsEmpty());
    EXPECT_EQ(first.boards.size(), 120U) << "every chain ends with the board at rest";
    EXPECT_GE(first.levelsPlayed, std::ssize(settings.rooms)) << "each level is played";
    // With 120 boards the bound is 120 / 10 = 12, so 11 refused chains pass and 12 do not.
    EXPECT_LT(first.refusedChains, std::ssize(first.boards) / 10) << "legal chains are taken as moves";
    const auto second = Soak::SoakWithChains(settings);
    EXPECT_EQ(second.boards, first.boards) << "the same seed gave other boards";
}

}
}
