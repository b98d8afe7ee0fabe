/*
 * Draws integers from a seeded generator to check that a seed repeats its sequence and which ends
 * can come up.
 */
#include "Engine/Randomness/Random.h"
#include "Tests/Support/EngineTest.h"

#include <set>

namespace Kestrane::Tests {
namespace {

using UnseededRandomTest = EngineTest;

TEST_F(UnseededRandomTest, RepeatsForASeedAndLeavesOutTheUpperInteger) {
    const auto draw = [] {
        Random::Seed(7);
        std::vector<int> values(100);
        std::ranges::generate(values, [] { return Random::Range(-1, 2); });
        return values;
    };
    const std::vector<int> values = draw();
    EXPECT_EQ(draw(), values);
    // The set drops duplicates, leaving -1, 0 and 1 from the hundred draws.
    EXPECT_THAT(std::set(values.begin(), values.end()), testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Range(5, 5), 5);
}

}
}
