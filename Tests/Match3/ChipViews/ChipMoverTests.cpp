/*
 * Flies an object to a target and checks its speed, its stopping callback and its final place,
 * including a flight of no length.
 */
#include "Match3/ChipViews/ChipMover.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

using ChipMoverTest = ContextTest;

TEST_F(ChipMoverTest, AFlightSpeedsUpToItsCapAndNeverOvershoots) {
    const auto mover =
        Instantiate<ChipMover>(R"({"components": [{"type": "ChipMover", "_acceleration": 60, "_maxSpeed": 6}]})");
    EXPECT_FALSE(mover->IsEnabled());
    int stops = 0;
    mover->MoveTo({3, -4, 0}, [&](Ref<ChipMover> /*mover*/) { ++stops; });
    // The cap of 6 is reached after 0.1 s. By 0.5 s about 0.3 + 2.4 = 2.7 of the 5 units are
    // covered.
    RunSeconds(0.5);
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(mover->CurrentSpeed(), 6);

    RunSeconds(1);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(mover->IsEnabled());
    // The flight may stop slightly short of 5 but not beyond it.
    EXPECT_THAT(glm::length(mover->GetTransform()->Position()), testing::AllOf(testing::Ge(4.89F), testing::Le(5)));
}

TEST_F(ChipMoverTest, AFlightToWhereItIsEndsAtOnce) {
    const auto mover = Instantiate<ChipMover>(R"({"components": [{"type": "ChipMover"}]})");
    bool hasStopped = false;
    mover->MoveTo({}, [&](Ref<ChipMover> /*mover*/) { hasStopped = true; });
    RunFrames();
    EXPECT_TRUE(hasStopped);
}

}
}
