/*
 * Exercises the rules that choose a chip for a cell, one drawing by weight and one that also
 * limits how many chips of a tag there may be, along with the JSON form of weight lists and rule
 * lists. Each test writes its layout as JSON, lets the board fixture build it, and then mostly
 * calls the rule itself with a cell and a set of banned tags. The limited rule gives nothing until
 * the level's loaded event has been raised. Loops that need a fresh board per case dispose the
 * context at the end of each pass.
 */
#include "Match3/ChipGeneration/AdvancedChipGenerationRule.h"
#include "Match3/ChipGeneration/ChipWeights.h"
#include "Match3/ChipGeneration/RulesListSynchronizer.h"
#include "Match3/Requirements/ChipConsumption/ChipConsumptionRequirement.h"
#include "Tests/Match3/BoardFixture.h"

#include <fmt/format.h>

#include <set>

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GenerationRuleTest : public BoardTest {
protected:
    /// Builds the board with these rules, and no fill.
    Ref<ChipGenerationRuleBase> BuildWithRule(const std::vector<std::string>& map, const std::string& rule) {
        BuildGenerated(map, fmt::format(R"({{"iterationsCount": 0, "rules": [{}]}})", rule));
        Fill();
        return generation->BaseRules().front().chipRule;
    }

    /// An advanced rule for red chips, from red and green templates.
    static std::string AdvancedRule(int maxChips, std::string_view curves = "") {
        // The curves text is pasted straight after the chipPrefabs object, so it must be empty or
        // start with a comma, as CertainCurves does. Without it the rule keeps its default curves.
        return RuleElement(
            3, AdvancedRuleOrigin,
            fmt::format(R"({{"maxChipsToGenerate": {}, "validationChipTag": "Red", "chipPrefabs": {}{}}})", maxChips,
                        Weights({{RedOrigin, 1}, {GreenOrigin, 1}}), curves));
    }

    // A curve with a single keyframe has the same value everywhere, so both curves answer 1 and
    // the rule never declines by chance. Tests can then expect exact numbers, such as 12 chips in
    // 12 draws.
    static constexpr std::string_view CertainCurves =
        R"(, "baseProbabilityCurve": {"keyframes": [{"time": 0.0, "value": 1.0, "inTangent": 0.0,
            "outTangent": 0.0, "inWeight": 0.0, "outWeight": 0.0, "weightedMode": 0}]},
        "distanceProbabilityCurve": {"keyframes": [{"time": 0.0, "value": 1.0, "inTangent": 0.0,
            "outTangent": 0.0, "inWeight": 0.0, "outWeight": 0.0, "weightedMode": 0}]})";

    // Collects the letters seen, with '.' for a draw that gave no chip. With three equal weights,
    // 40 draws miss some letter with a chance of about 3 * (2/3)^40, below one in a million, so an
    // absent letter means an excluded kind.
    std::set<char> KindsGiven(Ref<ChipGenerationRuleBase> rule, const BannedChipTags& banned, int draws = 40) {
        std::set<char> kinds;
        for (int i = 0; i < draws; ++i) {
            kinds.insert(KindOf(rule->ApplyRule(CellAt(0, 0), banned)));
        }
        return kinds;
    }

    // Counts the draws that gave a chip. The chips are not destroyed between draws, so a rule with
    // room for 3 more gives 3 and then refuses the other 9.
    int Successes(Ref<ChipGenerationRuleBase> rule, int draws = 12) {
        int count = 0;
        for (int i = 0; i < draws; ++i) {
            count += rule->ApplyRule(CellAt(0, 0), {}) ? 1 : 0;
        }
        return count;
    }

    void AddGoal(char kind, int count) {
        const auto goal = MakeAsset<ChipConsumptionGoal>(
            fmt::format("Goals/{}{}", kind, count),
            fmt::format(R"({{"type": "ChipConsumptionGoal", "id": "goal.{}{}", "_requiredCount": {},
                "_requiredChipTag": "Tags/{}"}})",
                        kind, count, count, kind == 'R' ? "Red" : "Green"));
        goals->goals.push_back(std::make_shared<ChipConsumptionGoal::Instance>(goal));
    }
};

TEST_F(GenerationRuleTest, ARandomRuleGivesOnlyChipsThatCarryNoBannedTag) {
    struct Case {
        std::string banned;
        std::set<char> kinds;
    };
    const std::vector<Case> cases{{"", {'R', 'G', 'B'}}, {"R", {'G', 'B'}}, {"RB", {'G'}}, {"RGB", {'.'}}};
    const auto rule = BuildWithRule({"."}, RandomRule(3, {{RedOrigin, 1}, {GreenOrigin, 1}, {BlueOrigin, 1}}));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.banned);
        BannedChipTags banned;
        for (const char kind : test.banned) {
            banned.Add(Tag(kind));
        }
        EXPECT_EQ(KindsGiven(rule, banned), test.kinds);
    }
}

TEST_F(GenerationRuleTest, WeightsOfZeroStillGiveAChipButAnEmptyListGivesNoneAndTakesNoDraw) {
    BuildGenerated({"."}, fmt::format(R"({{"iterationsCount": 0, "rules": [{}, {}]}})", RandomRule(3, {}),
                                      RandomRule(3, {{RedOrigin, 0}, {GreenOrigin, 0}})));
    Fill();
    const Ref<CellComponent> cell = CellAt(0, 0);
    // This twin starts at the beginning of the cell's sequence. Had the empty rule taken a number,
    // the cell would be one step ahead and the comparison would fail. KindsGiven draws from the
    // cell too, so it has to come after that check.
    CustomRandom sameAsCell(cell->GetRandom()->Seed());

    EXPECT_FALSE(generation->BaseRules()[0].chipRule->ApplyRule(cell, {}));
    EXPECT_EQ(cell->GetRandom()->Next(), sameAsCell.Next());
    EXPECT_EQ(KindsGiven(generation->BaseRules()[1].chipRule, {}), (std::set<char>{'R', 'G'}));
}

TEST_F(GenerationRuleTest, RulesDrawFromTheCellsOwnGeneratorsAndNeverFromTheLevels) {
    std::vector<std::string> runs;
    for (int run = 0; run < 2; ++run) {
        // The seed must be in place before the board is built, because that is when the cells
        // receive their own seeds.
        random = std::make_shared<CustomRandom>(11);
        const auto rule = BuildWithRule({".."}, RandomRule(3, {{RedOrigin, 1}, {GreenOrigin, 1}, {BlueOrigin, 1}}));
        std::string kinds;
        for (int i = 0; i < 12; ++i) {
            kinds += KindOf(rule->ApplyRule(CellAt(i % 2, 0), {}));
        }
        runs.push_back(kinds);
        // The level's generator gave one seed to each cell, and nothing more.
        CustomRandom level(11);
        level.Next();
        level.Next();
        EXPECT_EQ(random->Next(), level.Next());
        DisposeContext();
    }
    EXPECT_EQ(runs[0], runs[1]);
    // A set is sorted, hence B, G, R. An exact match also shows that no draw came back empty,
    // which would have added a '.'.
    EXPECT_THAT(std::set<char>(runs[0].begin(), runs[0].end()), ElementsAre('B', 'G', 'R'));
}

TEST_F(GenerationRuleTest, AnAdvancedRuleKeepsWithinWhatTheGoalsStillNeed) {
    struct Case {
        std::string name;
        std::vector<std::pair<char, int>> goals;
        int successes;
        bool warns;
    };
    // The allowance is what the red goals want minus the red chips on the board: 5 - 2 = 3, and (2
    // + 3) - 2 = 3. With 2 - 3 there is no room at all, which brings a warning as well. The rule's
    // own maximum of 100 is out of reach in 12 draws.
    const std::vector<Case> cases{
        {"no goal for the kind: unlimited", {{'G', 4}}, 12, false},
        {"five wanted, two there", {{'R', 5}, {'G', 4}}, 3, false},
        {"two goals add up", {{'R', 2}, {'R', 3}}, 3, false},
        {"two wanted, three there", {{'R', 2}}, 0, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        goals->goals.clear();
        for (const auto& [kind, count] : test.goals) {
            AddGoal(kind, count);
        }
        const std::vector<std::string> map =
            test.warns ? std::vector<std::string>{".RRR"} : std::vector<std::string>{".RR."};
        const auto rule = BuildWithRule(map, AdvancedRule(100, CertainCurves));
        EXPECT_EQ(Successes(rule), 0) << "before the level is loaded";
        levelBuilder->LevelLoaded.Raise();
        EXPECT_EQ(Successes(rule), test.successes);
        EXPECT_EQ(!TakeWarnings().empty(), test.warns);
        DisposeContext();
    }
}

TEST_F(GenerationRuleTest, AnAdvancedRuleGivesNothingWhenTheKindIsBannedOrPresentEnough) {
    struct Case {
        std::string map;
        int maxChips;
        bool isBanned;
        bool gives;
    };
    // A chip is given only while fewer than maxChips are present: 1 < 2 passes, 1 < 1 does not,
    // and 0 < 0 fails even with no red chip on the board. The ban is tried with room to spare, so
    // it alone causes the refusal.
    for (const Case& test : {Case{".R", 2, false, true}, Case{".R", 1, false, false}, Case{".R", 2, true, false},
                             Case{"..", 0, false, false}}) {
        SCOPED_TRACE(test.map + std::to_string(test.maxChips));
        const auto rule = BuildWithRule({test.map}, AdvancedRule(test.maxChips, CertainCurves));
        levelBuilder->LevelLoaded.Raise();
        BannedChipTags banned;
        if (test.isBanned) {
            banned.Add(Tag('R'));
        }
        EXPECT_EQ(static_cast<bool>(rule->ApplyRule(CellAt(0, 0), banned)), test.gives);
        DisposeContext();
    }
}

TEST_F(GenerationRuleTest, AnAdvancedRuleWeighsTheCountAndTheDistanceOfItsKind) {
    const std::vector<std::string> map{
        "R...",
        "....",
    };
    const auto rule = BuildWithRule(map, AdvancedRule(5)).As<AdvancedChipGenerationRule>();
    // Rows count up from the bottom, so the red chip is at (0, 1). From (3, 0) it is 3 across and
    // 1 up, giving the root of 9 + 1.
    EXPECT_FLOAT_EQ(rule->CalculateShortestDistanceToSimilarChip(CellAt(3, 0)), std::sqrt(10.0F));
    EXPECT_FLOAT_EQ(rule->CalculateShortestDistanceToSimilarChip(CellAt(0, 1)), 0);
    CellAt(0, 1)->Chip()->DestroyChip();
    // With no red chip left the distance falls back to 1000, for which the distance curve below
    // answers 1, so the absence does not hold the rule back.
    EXPECT_FLOAT_EQ(rule->CalculateShortestDistanceToSimilarChip(CellAt(3, 0)), 1000);

    // The default curves ease from nothing to certainty, and hold at their ends.
    EXPECT_FLOAT_EQ(rule->CalculateProbability(0), 0);
    EXPECT_FLOAT_EQ(rule->CalculateProbability(5), 0.5F);
    EXPECT_FLOAT_EQ(rule->CalculateProbability(20), 1);
    EXPECT_FLOAT_EQ(rule->CalculateDistanceProbability(0), 0);
    EXPECT_FLOAT_EQ(rule->CalculateDistanceProbability(1000), 1);
}

TEST_F(GenerationRuleTest, ChipWeightsAreReadInOrderFromOriginIdsAndWrittenWithoutThem) {
    ChipIntDictionarySynchronizer weights(origins);
    const auto read = [&](std::string_view json) {
        return weights.Deserialize(JsonNodeSerializer().Deserialize(json));
    };

    // Red is listed twice and green weighs 0, yet all three entries survive: reading neither
    // merges duplicates nor drops zeros.
    const ChipWeights list = read(Weights({{RedOrigin, 3}, {GreenOrigin, 0}, {RedOrigin, 1}}));
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.At(0), ChipWeights::Pair(Template('R'), 3));
    EXPECT_EQ(list.At(1), ChipWeights::Pair(Template('G'), 0));
    EXPECT_EQ(list.At(2), ChipWeights::Pair(Template('R'), 1));
    EXPECT_EQ(read("{}").Count(), 0);

    // Red and green come out with the same id, the lowest 32-bit integer, so the text keeps order
    // and weights but no longer tells the chips apart.
    EXPECT_EQ(JsonNodeSerializer().Serialize(weights.Serialize(list)),
              R"({"Items":[{"OriginId":-2147483648,"Value":3},{"OriginId":-2147483648,"Value":0},)"
              R"({"OriginId":-2147483648,"Value":1}]})");

    EXPECT_THROW(read("[]"), InvalidCastError);
    EXPECT_THROW(read(Weights({{NoChipOrigin, 1}})), ContentError);
    EXPECT_THROW(read(Weights({{99, 1}})), ContentError);
    TakeWarnings();
}

TEST_F(GenerationRuleTest, SpecialRulesAreStoredAsTheirIndices) {
    BuildGenerated(
        {"."}, fmt::format(R"({{"iterationsCount": 0, "specialRules": [{}, {}, {}]}})", RandomRule(2, {{RedOrigin, 1}}),
                           RandomRule(2, {{GreenOrigin, 1}}), RandomRule(2, {{BlueOrigin, 1}})));
    const auto& special = generation->SpecialGenerationRules();
    RulesListSynchronizer rules(generation);

    // With three special rules the valid indices are 0 to 2. The 7 and the -1 are dropped without
    // an exception, while the repeated 1 is kept twice.
    const ChipGenerationRuleList read = rules.Deserialize(JsonNodeSerializer().Deserialize("[1, 7, 1, -1]"));
    EXPECT_THAT(read, ElementsAre(special[1].chipRule, special[1].chipRule));
    EXPECT_EQ(JsonNodeSerializer().Serialize(rules.Serialize({special[2].chipRule, special[0].chipRule})), "[2,0]");
    EXPECT_THROW(rules.Deserialize(JsonNodeSerializer().Deserialize("{}")), InvalidCastError);
}

}
}
