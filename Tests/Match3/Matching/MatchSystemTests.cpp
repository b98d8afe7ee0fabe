/*
 * Checks the match system on small drawn boards: which chips go together, which cells a chain hits
 * and when, what bonus chip it leaves, and how matches are found and scheduled. Tests build a
 * board, take cells or chips from it and call the system directly; those that follow a chain then
 * run frames until the cells are free again. Positions count from the bottom left, although boards
 * are drawn top row first. Where a table gives each case its own board, that board is built and
 * disposed inside the loop, so cells must be taken after Build.
 */
#include "Core/General/DataCache.h"
#include "Match3/Cell/CellProcessType.h"
#include "Match3/Chip/BlockReason.h"
#include "Match3/Impacting/Impact.h"
#include "Tests/Match3/BoardFixture.h"

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;

// Adds a log of hits to the board. The log stays empty until RecordHits has been called.
class MatchSystemTest : public BoardTest {
protected:
    /// Each hit of a cell, with the frame it happened in.
    struct Hit {
        Vector2Int position;
        int frame = 0;
    };

    // Subscribes to the cells that exist at this moment, so it must come after Build and before
    // the chain is started, whose first cell is hit within that call. A second call on the same
    // board would log each hit twice.
    void RecordHits() {
        for (const Ref<CellComponent>& cell : grid->Cells()) {
            cell->Impacted += [this](Ref<CellComponent> hit, Ref<ChipComponent> /*chip*/,
                                     const std::shared_ptr<ImpactType>& /*type*/, int /*id*/) {
                // The frame is read while the event is raised, so the difference between two
                // entries is the delay between the two hits.
                hits.push_back({hit->GridPosition(), FrameTime::FrameCount()});
            };
        }
    }

    std::vector<Hit> hits;
};

TEST_F(MatchSystemTest, AChainCountsFromTheRulesMinimumLength) {
    Build({"RRR"});
    EXPECT_FALSE(matchSystem->IsChainDragSuccess(ChainOf({{0, 0}})));
    EXPECT_TRUE(matchSystem->IsChainDragSuccess(ChainOf({{0, 0}, {1, 0}})));
    // The rules are consulted at the time of the question: the pair accepted just before is
    // refused after this change, without building the board again.
    rules->SetMinChainLength(3);
    EXPECT_FALSE(matchSystem->IsChainDragSuccess(ChainOf({{0, 0}, {1, 0}})));
    EXPECT_TRUE(matchSystem->IsChainDragSuccess(ChainOf({{0, 0}, {1, 0}, {2, 0}})));
}

TEST_F(MatchSystemTest, SpecialChipsGoWithAnyChipAndColoursOnlyWithTheirOwn) {
    Build({"RRG*+xk"});
    const auto chip = [&](int x) { return CellAt(x, 0)->Chip(); };
    struct Case {
        int first;
        int second;
        bool isMatchable;
    };
    // The numbers are columns of the row, so 3 is the bomb, 5 the multiplier and 6 the refusing
    // chip. Red with bomb and red with the refusing chip are asked in both orders, because the
    // call takes an ordered pair and one answer does not prove the other.
    const std::array cases{Case{0, 1, true}, Case{0, 2, false}, Case{3, 0, true},  Case{0, 3, true},
                           Case{5, 2, true}, Case{2, 4, true},  Case{0, 6, false}, Case{6, 0, false}};
    for (const Case& test : cases) {
        EXPECT_EQ(matchSystem->IsMatchable(chip(test.first), chip(test.second)), test.isMatchable)
            << KindOf(chip(test.first)) << " then " << KindOf(chip(test.second));
    }
    // A missing second chip gives a plain no and not an error.
    EXPECT_FALSE(matchSystem->IsMatchable(chip(0), nullptr));
    EXPECT_EQ(matchSystem->FindColorChipTag(chip(2), true), Assets::Load<ChipTag>("Board/Tags#Green"));
    // A bomb has no colour, so callers of the tag search must be ready for null.
    EXPECT_EQ(matchSystem->FindColorChipTag(chip(3), true), nullptr);
}

TEST_F(MatchSystemTest, AChainHitsItsCellsAndTheAreasOfItsBombsAndPlusesEachOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        std::vector<Vector2Int> chain;
        // The expected list in the notation of HitsText. N marks a cell reached by an area and not
        // by the chain itself; a chip that is both bomb and plus is listed as B.
        const char* hits;
    };
    // The bomb at (1, 1) goes round its neighbours clockwise from above: 12, 22, 21, 20, 10, 00,
    // 02. It leaves out 01, which the chain has hit already, and chain cell 21 is listed as N and
    // not again as S. For the plus, the hole at (1, 2) shields (1, 3) and the hole at (3, 1)
    // shields (4, 1). In the last case the bomb at (1, 1) is merely hit by the area of the one
    // below: no cell of the top row follows, so areas do not set off further areas.
    const std::vector<Case> cases{
        {"plain chips", {"RRRRRR"}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, "00S 10S 20S 30S 40S 50S"},
        {"a bomb in the open, whose area takes the next chain cell",
         {"GGGGG", "R*RRG", "GGGGG"},
         {{0, 1}, {1, 1}, {2, 1}, {3, 1}},
         "01S 11B 12N 22N 21N 20N 10N 00N 02N 31S"},
        {"a bomb in a corner", {"*R", "RR"}, {{0, 1}, {1, 1}}, "01B 11N 10N 00N"},
        {"a plus, up to the first hole each way",
         {"GGGGG", "G#GGG", "R+R#R", "GGGGG"},
         {{0, 1}, {1, 1}, {2, 1}},
         "01S 11P 10N 21N"},
        {"a chip that is a bomb and a plus", {"GGG", "R@R"}, {{0, 0}, {1, 0}, {2, 0}}, "00S 10B 11N 21N 20N 01N"},
        {"a bomb inside an area", {"GGG", "G*G", "R*R"}, {{0, 0}, {1, 0}}, "00S 10B 11N 21N 20N 01N"},
    };
    for (const Case& test : cases) {
        Build(test.board);
        // ChainOf takes an initializer list, which a vector from the table cannot become, so the
        // chain is put together here from the cells of the current board.
        CellChain chain;
        for (const Vector2Int& position : test.chain) {
            chain.push_back(CellAt(position.x, position.y));
        }
        EXPECT_EQ(HitsText(matchSystem->ListHits(chain)), test.hits) << test.name;
        // Clears this case's board away so that the next Build starts from an empty context.
        DisposeContext();
    }
}

TEST_F(MatchSystemTest, ChainCellsAreHitATenthApartAreaCellsOneAFrameAndTheBoardIsFreedAQuarterSecondLater) {
    Build({"GGGGG", "R*RRG", "GGGGG"});
    RecordHits();
    int simple = 0;
    int bombs = 0;
    std::vector<Vector3> stars;
    matchSystem->OnSimpleChipImpact += [&] { ++simple; };
    matchSystem->OnBombImpact += [&] { ++bombs; };
    matchSystem->OnChainStarsHandled += [&](Vector3 position) { stars.push_back(position); };

    const int start = FrameTime::FrameCount();
    matchSystem->HandleChainDrag(ChainOf({{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
    // No frame has run since HandleChainDrag, so this hit must have happened inside the call. The
    // later checks index into the list, hence the assertion.
    ASSERT_EQ(hits.size(), 1U) << "the first cell is hit at once";
    EXPECT_FALSE(IsBoardFree());
    // The star comes after the last hit, so waiting for it also waits for the complete list.
    ASSERT_TRUE(RunUntil([&] { return !stars.empty(); }, 2));
    const int starFrame = FrameTime::FrameCount();
    ASSERT_TRUE(RunUntil([&] { return IsBoardFree(); }, 2));
    const int freeFrame = FrameTime::FrameCount();

    ASSERT_EQ(hits.size(), 10U);
    std::vector<int> gaps;
    for (std::size_t i = 1; i < hits.size(); ++i) {
        gaps.push_back(hits[i].frame - hits[i - 1].frame);
    }
    // A tenth of a second is six frames.
    const auto tenth = testing::AllOf(testing::Ge(6), testing::Le(7));
    // Ten hits give nine gaps. From 01 to 11 and from 11 to the first area cell 12 a tenth of a
    // second passes each time; the other six area cells and then chain cell 31 follow one frame
    // apart. So 31, which comes after an area, does not wait a tenth of its own.
    EXPECT_THAT(gaps, ElementsAre(tenth, tenth, 1, 1, 1, 1, 1, 1, 1)) << "from frame " << start;
    EXPECT_THAT(starFrame - hits.back().frame, tenth);
    // A quarter of a second is 15 frames at 60 a second; one frame more is accepted, as with the
    // tenths.
    EXPECT_THAT(freeFrame - starFrame, testing::AllOf(testing::Ge(15), testing::Le(16)));
    // Cells (0, 1) and (3, 1). Chain cell (2, 1) was taken by the bomb's area and therefore
    // reports no simple hit.
    EXPECT_EQ(simple, 2);
    EXPECT_EQ(bombs, 1);
    // One star for ten hits, placed at the last cell of the chain.
    EXPECT_THAT(stars, ElementsAre(CellAt(3, 1)->GetTransform()->Position()));
    EXPECT_THAT(Picture(), ElementsAre("...GG", "....G", "...GG")) << "every listed cell has lost its chip";
}

TEST_F(MatchSystemTest, EachChainCellReportsItsKindOfHitAndAShortListEarnsNoStar) {
    Build({"RR+RRR"});
    int simple = 0;
    int pluses = 0;
    int stars = 0;
    matchSystem->OnSimpleChipImpact += [&] { ++simple; };
    matchSystem->OnPlusImpact += [&] { ++pluses; };
    // Fails the test at the moment the event is raised, so no counter is needed for it.
    matchSystem->OnBombImpact += [&] { ADD_FAILURE() << "no bomb was hit"; };
    matchSystem->OnChainStarsHandled += [&](Vector3 /*position*/) { ++stars; };
    // Goes in through the drag system instead of calling the match system directly, and must lead
    // to the same handling.
    chainDragSystem->TryConsumeChain(ChainOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
    ASSERT_TRUE(RunUntil([&] { return IsBoardFree(); }, 2));
    // The plus in column 2 takes columns 3, 4 and 5 as its area, which leaves columns 0 and 1 as
    // simple hits. The list has six hits in all, too few for a star.
    EXPECT_EQ(simple, 2) << "the cells after the plus were hit by its area";
    EXPECT_EQ(pluses, 1);
    EXPECT_EQ(stars, 0);
    EXPECT_THAT(Picture(), ElementsAre("......"));
}

TEST_F(MatchSystemTest, LongChainsLeaveABombFromTheSecondLevelAndAPlusFromTheThird) {
    struct Case {
        int levelIndex;
        int length;
        char bonus;
    };
    // The pairs sit on both sides of each limit: at level index 1, six chips leave nothing and
    // seven a bomb; at index 2, eight still leave a bomb and nine a plus. Index 0 leaves nothing
    // even for nine, and index 1 leaves a bomb where index 2 would leave a plus.
    const std::array cases{Case{0, 7, '.'}, Case{0, 9, '.'}, Case{1, 6, '.'}, Case{1, 7, '*'}, Case{1, 9, '*'},
                           Case{2, 7, '*'}, Case{2, 8, '*'}, Case{2, 9, '+'}, Case{3, 12, '+'}};
    for (const Case& test : cases) {
        Build({"RRRRRRRRRRRR"}, {.levelIndex = test.levelIndex, .withGeneration = true});
        CellChain chain;
        for (int x = 0; x < test.length; ++x) {
            chain.push_back(CellAt(x, 0));
        }
        matchSystem->HandleChainDrag(chain);
        ASSERT_TRUE(RunUntil([&] { return IsBoardFree(); }, 3));
        std::string expected(12, 'R');
        std::fill_n(expected.begin(), test.length, '.');
        // The bonus stands where the chain ended. For level index 1 and length 7 the row becomes
        // "......*RRRRR". A case without bonus writes a dot over a dot.
        expected[test.length - 1] = test.bonus;
        EXPECT_THAT(Picture(), ElementsAre(expected)) << "level index " << test.levelIndex << ", " << test.length;
        DisposeContext();
    }
}

TEST_F(MatchSystemTest, NoBonusChipIsLeftWhenTheLastChipRefusesTheHit) {
    // Seven chips at level index 1 would earn a bomb, but its place is still held by the chip that
    // refused the hit.
    Build({"RRRRRRk"}, {.levelIndex = 1, .withGeneration = true});
    matchSystem->HandleChainDrag(ChainOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}));
    ASSERT_TRUE(RunUntil([&] { return IsBoardFree(); }, 3));
    EXPECT_THAT(Picture(), ElementsAre("......k"));
    const auto isBomb = [this](const Ref<ChipComponent>& chip) { return KindOf(chip) == '*'; };
    // Searches inactive objects too, so a bomb that was made and then kept hidden would also be
    // found.
    EXPECT_TRUE(std::ranges::none_of(SceneManager::FindAll<ChipComponent>(Inactive::Include), isBomb));

    // The refusing chip taken by another kind of hit later does not let a bonus in.
    impactSystem->ScheduleImpact(CellAt(6, 0), LoadImpactType("Exit"))->Perform();
    RunFrames();
    EXPECT_THAT(Picture(), ElementsAre("......."));
}

TEST_F(MatchSystemTest, TheChainsFirstChipChoosesTheKindOfHit) {
    Build({"*RRx"});
    EXPECT_EQ(matchSystem->GetImpactType(CellAt(0, 0)->Chip()), LoadImpactType("Blast"));
    EXPECT_EQ(matchSystem->GetImpactType(CellAt(1, 0)->Chip()), chainImpact);
    EXPECT_EQ(matchSystem->GetImpactType(nullptr), chainImpact);
    // The multiplier, though it matches other colours, counts as a simple chip here.
    EXPECT_EQ(matchSystem->GetCellChipType(CellAt(0, 0)), MatchSystem::CellChipType::Bomb);
    EXPECT_EQ(matchSystem->GetCellChipType(CellAt(3, 0)), MatchSystem::CellChipType::Simple);

    std::vector<std::shared_ptr<ImpactType>> types;
    CellAt(1, 0)->Impacted += [&](Ref<CellComponent> /*cell*/, Ref<ChipComponent> /*chip*/,
                                  const std::shared_ptr<ImpactType>& type, int /*id*/) { types.push_back(type); };
    matchSystem->HandleChainDrag(ChainOf({{0, 0}, {1, 0}}));
    RunSeconds(0.5);
    // Cell (1, 0) lies both in the chain and in the bomb's area, yet it is hit once, and with the
    // type chosen by the bomb and not the chain's usual one.
    EXPECT_THAT(types, ElementsAre(LoadImpactType("Blast")));
}

TEST_F(MatchSystemTest, TheCellsRatherThanTheSystemHoldTheFieldWhileAChainIsHit) {
    Build({"RR"});
    EXPECT_TRUE(matchSystem->IsStable());
    matchSystem->HandleChainDrag(ChainOf({{0, 0}, {1, 0}}));
    EXPECT_TRUE(matchSystem->IsStable()) << "the cells hold the field, not the system";
    // Whoever needs to know whether a chain is still being worked off must ask the stabilization
    // system, as the match system reports itself stable throughout.
    EXPECT_FALSE(stabilizationSystem->IsFieldStable());
    ASSERT_TRUE(RunUntil([&] { return stabilizationSystem->IsFieldStable(); }, 2));
}

TEST_F(MatchSystemTest, FindsMatchesOnlyAtChipsThatAreFreeToMatch) {
    Build({"RRG", "GBB"});
    EXPECT_TRUE(matchSystem->HasMatch({0, 1}, true));
    EXPECT_FALSE(matchSystem->HasMatch({0, 0}, true));
    // A position outside the grid is answered with no, so callers need no range check of their
    // own.
    EXPECT_FALSE(matchSystem->HasMatch({5, 5}, true));
    // From here the red pair is spoiled step by step: first one cell is busy, then the other chip
    // is blocked. The blue pair in the bottom row is what keeps HasMatches true below.
    CellAt(0, 1)->BeginProcess(Assets::Load<CellProcessType>("Test/Board#Matching"));
    EXPECT_FALSE(matchSystem->HasMatch({0, 1}, true)) << "a busy cell";
    CellAt(1, 1)->Chip()->StatusController()->HandleBlock(true,
                                                          Assets::Load<BlockReason>("Test/Board#BlockedFromFalling"));
    EXPECT_FALSE(matchSystem->HasMatch({1, 1}, true)) << "a blocked chip";
    EXPECT_TRUE(matchSystem->HasMatches());
    EXPECT_TRUE(matchSystem->HasMatchesInCurrentZone());

    // The predicate picks among the matches by pivot. The pivot is listed first, so the same pair
    // started from (1, 0) would read the other way round.
    const MatchPtr blue =
        matchSystem->FindMatch([](const Match& match) { return match.Pivot() == Vector2Int(2, 0); }, true);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->ToString(), "Match [(2, 0)] [(1, 0)]");
    EXPECT_EQ(matchSystem->FindMatch([](const Match& /*match*/) { return false; }, true), nullptr);
}

TEST_F(MatchSystemTest, MatchesFoundForOneCacheAreSearchedForOnce) {
    Build({"RRG", "GBB"});
    DataCache cache;
    // The board holds four matches, one from each red and each blue chip, and the count cuts the
    // list to three. The bottom row comes first, so the blue pair leads.
    const auto first = matchSystem->FindMatches(cache, 3);
    ASSERT_EQ(first->size(), 3U);
    EXPECT_EQ(first->front()->ToString(), "Match [(1, 0)] [(2, 0)]");
    CellAt(1, 0)->Chip()->DestroyChip();
    // The same list object comes back although a blue chip is gone. Whoever changes the board must
    // use a fresh cache to see the change.
    EXPECT_EQ(matchSystem->FindMatches(cache, 3), first);
    DataCache another;
    // A new cache searches again and finds the two matches of the red pair, well under the ten
    // asked for.
    EXPECT_EQ(matchSystem->FindMatches(another, 10)->size(), 2U);
}

TEST_F(MatchSystemTest, AMatchsImpactsAreScheduledForTheCallerToPerformOrCancel) {
    Build({"RR"});
    const MatchPtr match = matchSystem->FindMatch({0, 0}, true);
    ASSERT_NE(match, nullptr);
    const auto impacts = matchSystem->ScheduleMatchImpact(*match);
    ASSERT_EQ(impacts.size(), 2U);
    EXPECT_EQ(impacts[0]->Cell(), CellAt(0, 0));
    EXPECT_EQ(impacts[1]->Cell(), CellAt(1, 0));
    // Scheduling registers the impact with its cell but does not carry it out. Until it is
    // performed or cancelled it stays in the cell's list.
    EXPECT_EQ(impacts[0]->GetState(), Impact::ExecutionState::Undefined);
    EXPECT_EQ(CellAt(1, 0)->ScheduledImpacts().size(), 1U);
    for (const auto& impact : impacts) {
        // Cancelling takes the impact out of its cell again and leaves the chips as they were.
        impact->Cancel();
    }
    EXPECT_TRUE(CellAt(0, 0)->ScheduledImpacts().empty());
    EXPECT_THAT(Picture(), ElementsAre("RR"));

    // Consuming plays the common match haptic once; the list was empty until now, since neither
    // scheduling nor cancelling asks for one.
    match->Consume();
    EXPECT_THAT(haptics->played, ElementsAre(matchSystem->CommonMatchHapticType()));
}

}
}
