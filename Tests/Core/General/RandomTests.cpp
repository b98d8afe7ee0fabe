/*
 * Pins down the seeded random generator and the helpers built on it: weighted picks, shuffles and
 * ranges. Results are compared with fixed numbers or with a second generator of the same seed that
 * is advanced in step. The number of draws matters as much as the values, since one draw more or
 * less shifts everything that follows in a seeded sequence.
 */
#include "Core/Extensions/IListExtensions.h"
#include "Core/Extensions/LinkedListExtensions.h"
#include "Core/General/CustomRandom.h"
#include "Core/General/MinMaxRange.h"
#include "Core/General/MinMaxRangedFloat.h"
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;

using SeededRandomTest = EngineTest;

/// How many draws `use` takes from a generator.
int CountDraws(const Action<Ref<ICustomRandom>>& use) {
    CustomRandom used(1);
    CustomRandom fresh(1);
    use(&used);
    const int next = used.Next();
    int draws = 0;
    while (fresh.Next() != next) {
        ++draws;
    }
    return draws;
}

TEST_F(SeededRandomTest, ASeedAlwaysGivesTheSameSequence) {
    struct Case {
        int seed;
        int first;
        int hundredth;
        int wide;
    };
    for (const Case& expected : {Case{0, 1559595546, 68, -1249245520}, Case{-42, 1434747710, 332, 1421399949},
                                 Case{161803398, 1639093931, 834, 1629411136},
                                 Case{std::numeric_limits<int>::min(), 1559595546, 68, -1249245520}}) {
        SCOPED_TRACE(expected.seed);
        CustomRandom random(std::vector{expected.seed});
        EXPECT_EQ(random.Next(), expected.first);
        // One draw came before and each of the 98 bytes takes one more, which makes the next call
        // the hundredth.
        std::array<std::uint8_t, 98> skipped{};
        random.NextBytes(skipped);
        EXPECT_EQ(random.Next(1000), expected.hundredth);
        // The width of this range, 4,000,000,000, does not fit in an int.
        EXPECT_EQ(random.Next(-2'000'000'000, 2'000'000'000), expected.wide);
        // The new instance starts its sequence at the beginning, however far this generator has
        // advanced.
        EXPECT_EQ(random.GetInstanceBySeed(expected.seed)->Next(), expected.first);
    }
}

TEST_F(SeededRandomTest, EachOperationConsumesAFixedNumberOfDraws) {
    // An empty range has one possible result but still costs a draw, whereas a rejected argument
    // costs none. Weights that are all zero cost a second draw.
    EXPECT_EQ(CountDraws([](auto random) { EXPECT_EQ(random->Next(5, 5), 5); }), 1);
    EXPECT_EQ(CountDraws([](auto random) { EXPECT_THROW(random->Next(-1), ArgumentOutOfRangeError); }), 0);
    EXPECT_EQ(CountDraws([](auto random) { RandomUtils::RandomElement<int>({{1, 0}, {2, 3}}, random); }), 1);
    EXPECT_EQ(CountDraws([](auto random) { RandomUtils::RandomElement<int>({{1, 0}, {2, 0}}, random); }), 2);
    EXPECT_EQ(CountDraws([](auto random) {
                  std::vector one{1};
                  IListExtensions::RandomShuffle(one, random);
              }),
              1);
}

TEST_F(SeededRandomTest, AWeightedPickFollowsTheRunningSum) {
    CustomRandom random(3);
    CustomRandom twin(3);
    const KeyValueList<char, int> weights{{'A', 0}, {'B', 3}, {'C', 1}};
    for (int i = 0; i < 30; ++i) {
        // The running sums are 0, 3 and 4. A draw from 0 to 2 falls to B and 3 falls to C, while A
        // with its zero weight is never picked.
        EXPECT_EQ(RandomUtils::RandomElement(weights, &random), twin.Next(4) < 3 ? 'B' : 'C');
        // No generator is passed here. Were this pick to draw from `random`, the twin would fall
        // out of step.
        EXPECT_EQ(RandomUtils::RandomElement(std::vector<std::pair<char, float>>{{'A', 0}, {'B', 1}}), 'B');
    }
    EXPECT_THROW(RandomUtils::RandomElement(KeyValueList<char, int>(), &random), ArgumentOutOfRangeError);
}

TEST_F(SeededRandomTest, ShufflesOfListsLinkedListsAndIndicesAgree) {
    // The list holds its own indices, so after the shuffle its contents can be compared directly
    // with the sequence of random indices. All three operations use seed 9 and must agree.
    std::vector list{0, 1, 2, 3, 4, 5, 6};
    std::list linked(list.begin(), list.end());
    const auto source = std::make_shared<CustomRandom>(9);
    const auto next = IListExtensions::GetRandomIndexEnumerable(
        list, [](const auto&, int index) { return index != 4; }, nullptr, source);
    IListExtensions::RandomShuffle(list, std::make_shared<CustomRandom>(9));
    LinkedListExtensions::RandomShuffle(linked, std::make_shared<CustomRandom>(9));

    EXPECT_FALSE(std::ranges::is_sorted(list));
    EXPECT_THAT(linked, testing::ElementsAreArray(list));
    for (const int index : list) {
        if (index != 4) {
            EXPECT_EQ(next(), index);
        }
    }
    EXPECT_EQ(next(), std::nullopt);
}

TEST_F(SeededRandomTest, RangesKeepToTheirGridAndLimits) {
    CustomRandom random(3);
    // The value is drawn as a whole number of hundredths, so 0.5 to 1.5 becomes a draw between 50
    // and 150.
    EXPECT_EQ((MinMaxRange{0.5F, 1.5F}.GetRandomValue(&random)),
              static_cast<float>(CustomRandom(3).Next(50, 150)) / 100);

    // The limits are 0 and 10, and the lower value 8 lies above the upper value 3, so the upper
    // one is raised to 8. A request beyond the range stops at the limit 10, and limits of zero
    // width normalize to 0 instead of dividing by zero.
    const MinMaxRangedFloat crossed(0, 10, 8, 3);
    EXPECT_THAT((std::array{crossed.MaxValue(), crossed.MinNormalized(), crossed.GetValue(2),
                            MinMaxRangedFloat(1, 1).MaxNormalized()}),
                ElementsAre(8, 0.8F, 10, 0));
}

}
}
