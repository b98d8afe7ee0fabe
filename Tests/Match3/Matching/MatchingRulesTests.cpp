/*
 * Checks the matching rules: which pair is found from a starting chip, in what order matches are
 * listed, and what a match holds. Some tests go through the match system and one through an
 * instance made from the shared rules object, whose minimum chain length the tests change on the
 * built board.
 */
#include "Tests/Match3/BoardFixture.h"

namespace Kestrane::Tests {
namespace {

using MatchingRulesTest = BoardTest;

// With the right neighbour green, the search goes on to (1, 0) below right and stops there,
// although (0, 0) directly below is red too. The search yields pairs, so a minimum of 3 gives none
// even among six reds.
TEST_F(MatchingRulesTest, AMatchIsTheChipAndItsFirstMatchableNeighbour) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        Vector2Int start;
        int minChainLength;
        const char* match;
    };
    // Neighbours are tried from the right, clockwise.
    const std::vector<Case> cases{
        {"reds on both sides", {"RRR"}, {1, 0}, 2, "Match [(1, 0)] [(2, 0)]"},
        {"below right before below", {"RG", "RR"}, {0, 1}, 2, "Match [(0, 1)] [(1, 0)]"},
        {"a special neighbour", {"G*"}, {0, 0}, 2, "Match [(0, 0)] [(1, 0)]"},
        {"only other colours", {"GRG", "BGB"}, {1, 1}, 2, "none"},
        {"only empty cells and holes", {".R#"}, {1, 0}, 2, "none"},
        {"a longer minimum than the search finds", {"RRR", "RRR"}, {1, 1}, 3, "none"},
    };
    for (const Case& test : cases) {
        Build(test.board);
        // Must follow Build, as the board built for this case supplies the rules.
        rules->SetMinChainLength(test.minChainLength);
        const MatchPtr match = matchSystem->FindMatch(test.start, true);
        EXPECT_EQ(match ? match->ToString() : "none", test.match) << test.name;
        if (match) {
            EXPECT_EQ(match->Pivot(), test.start);
            EXPECT_EQ(match->Priority(), 0);
            EXPECT_EQ(match->Chips().size(), 2U);
        }
        DisposeContext();
    }
}

TEST_F(MatchingRulesTest, MatchesAreListedInTheGridsOrderUpToTheCountAsked) {
    Build({"RRRR", "GGGG"});
    const auto instance = rules->CreateInstance(GetInstantiator());
    const auto first = instance->FindMatches(true, 5);
    std::vector<Vector2Int> pivots;
    pivots.reserve(first.size());
    for (const MatchPtr& match : first) {
        pivots.push_back(match->Pivot());
    }
    // Row 0 is finished before row 1 begins, and the fifth match is the first of the upper row.
    EXPECT_THAT(pivots, testing::ElementsAre(Vector2Int(0, 0), Vector2Int(1, 0), Vector2Int(2, 0), Vector2Int(3, 0),
                                             Vector2Int(0, 1)));
    // Each of the eight chips is the pivot of a match of its own, so a pair is listed once from
    // either side.
    EXPECT_EQ(instance->FindMatches(false, 100).size(), 8U);
    EXPECT_TRUE(instance->HasReadyMatches(true));
    // The instance was made before this change and still obeys it, so it reads the minimum from
    // the rules at each search.
    rules->SetMinChainLength(3);
    EXPECT_FALSE(instance->HasReadyMatches(false));
    EXPECT_TRUE(instance->FindMatches(true, 5).empty());
}

TEST_F(MatchingRulesTest, AMatchCountsItsPositionsAndHoldsTheChipsFoundThere) {
    Build({"RR."});
    const MatchPtr match = matchSystem->FindMatch({0, 0}, true);
    ASSERT_NE(match, nullptr);
    // The cell at (2, 0) is empty: the position is counted and listed, but adds no chip. Count and
    // the number of chips may therefore differ.
    match->AddPosition({2, 0});
    EXPECT_EQ(match->Count(), 3);
    EXPECT_EQ(match->Chips().size(), 2U);
    EXPECT_TRUE(match->ContainsPosition({2, 0}));
    EXPECT_FALSE(match->ContainsPosition({0, 1}));
    EXPECT_EQ(match->ToString(), "Match [(0, 0)] [(1, 0)] [(2, 0)]");
}

}
}
