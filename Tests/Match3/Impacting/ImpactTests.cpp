/*
 * Covers kinds of impact and the impacts themselves on very small boards. The first tests ask how
 * kinds relate: each kind is an asset with links to those it inherits from, and comparisons may
 * follow the links of one side, of both or of neither. The next ones take a hit that
 * ScheduleImpact has put on a cell through Begin, Perform, Cancel or Dispose, and read the state
 * of the hit and of its cell after each step. The last test joins the two subjects, with a chip
 * whose haptic answer depends on the kind that hits it.
 */
#include "Match3/ChipGeneration/GenerationSource.h"
#include "Match3/Impacting/Impact.h"
#include "Match3/Impacting/ImpactTypeHashSet.h"
#include "Tests/Match3/BoardFixture.h"
#include "Tests/Support/Throws.h"

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;

class ImpactTest : public BoardTest {
protected:
    // Writes the kinds that the tests load by name. A link such as "#A" points inside this same
    // content, while Strong inherits from a kind in "Test/Board", which the board fixture has to
    // provide.
    ImpactTest() {
        // Arrows point at what a kind inherits from.
        WriteContent("Test/Kinds.assets.json", R"({
            "A": {"type": "ImpactType", "id": "test.kind.a"},
            "B": {"type": "ImpactType", "id": "test.kind.b", "_inheritedImpactTypes": ["#A"]},
            "C": {"type": "ImpactType", "id": "test.kind.c", "_inheritedImpactTypes": ["#B"]},
            "D": {"type": "ImpactType", "id": "test.kind.d", "_inheritedImpactTypes": ["#B", "#C"]},
            "E": {"type": "ImpactType", "id": "test.kind.e"},
            "F": {"type": "ImpactType", "id": "test.kind.f", "_inheritedImpactTypes": ["#E"]},
            "G": {"type": "ImpactType", "id": "test.kind.g", "_inheritedImpactTypes": ["#F"]},
            "H": {"type": "ImpactType", "id": "test.kind.h", "_inheritedImpactTypes": ["#G", "#F"]},
            "X": {"type": "ImpactType", "id": "test.kind.x", "_inheritedImpactTypes": ["#A"]},
            "Y": {"type": "ImpactType", "id": "test.kind.y", "_inheritedImpactTypes": ["#A"]},
            "Strong": {"type": "ImpactType", "id": "test.kind.strong", "_inheritedImpactTypes": ["Test/Board#Chain"]},
            "Buzz": {"type": "BaseHapticType", "id": "test.haptic.buzz"}})");
    }

    static std::shared_ptr<ImpactType> Kind(const std::string& name) {
        return Assets::Load<ImpactType>("Test/Kinds#" + name);
    }

    // Joins the part of each name after '#', so one-letter kinds read as a word such as "DBCA". A
    // name without '#' is kept whole, because find then gives npos and npos + 1 wraps to 0.
    static std::string Names(const std::vector<const ImpactType*>& types) {
        std::string text;
        for (const ImpactType* type : types) {
            const std::string name = type->Name();
            text += name.substr(name.find('#') + 1);
        }
        return text;
    }
};

TEST_F(ImpactTest, AKindListsItselfAndThenItsAncestorsBreadthFirstEachOnce) {
    struct Case {
        const char* kind;
        const char* hierarchy;
    };
    // H inherits G and F, G inherits F, F inherits E: the second way to F must not hide E.
    const std::array cases{Case{"A", "A"}, Case{"C", "CBA"}, Case{"D", "DBCA"}, Case{"H", "HGFE"}};
    for (const Case& test : cases) {
        // For D the parents B and C come first and A, the parent of B, after them: "DBCA". Going
        // depth first would give "DBAC". B is met again through C and is not repeated.
        EXPECT_EQ(Names(ImpactType::UnrollInheritanceHierarchy(*Kind(test.kind))), test.hierarchy) << test.kind;
    }
}

TEST_F(ImpactTest, KindsAreTheSameThroughTheAncestorsOfTheSidesAskedFor) {
    struct Case {
        const char* kind;
        const char* other;
        bool checkOtherHierarchy;
        bool checkThisHierarchy;
        bool isSame;
    };
    // C descends from A, so the pair C and A matches once the ancestors of C are looked at: by the
    // last flag when C is asked, by the first when C is the argument. X and Y share only their
    // parent A, which takes both flags. X and E share nothing, so both flags still give false.
    const std::array cases{
        Case{"C", "C", false, false, true}, Case{"C", "A", false, false, false}, Case{"C", "A", false, true, true},
        Case{"C", "A", true, false, false}, Case{"A", "C", true, false, true},   Case{"X", "Y", true, true, true},
        Case{"X", "Y", true, false, false}, Case{"X", "Y", false, true, false},  Case{"X", "E", true, true, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Kind(test.kind)->IsSame(Kind(test.other), test.checkOtherHierarchy, test.checkThisHierarchy),
                  test.isSame)
            << test.kind << " and " << test.other << " by " << test.checkOtherHierarchy << test.checkThisHierarchy;
    }
    // A null kind is a legal argument and matches nothing, even with both flags set.
    EXPECT_FALSE(Kind("A")->IsSame(nullptr, true, true));
}

TEST_F(ImpactTest, WhatAcceptsAKindAcceptsItsDescendants) {
    const ImpactTypeHashSet acceptsA{Kind("A")};
    const ImpactTypeHashSet acceptsC{Kind("C")};
    // The first flag follows the ancestors of the kind passed in, the second those of the set's
    // members. C leads up to A, so the set of A takes C by the first flag, while the set of C
    // finds A only by the second.
    EXPECT_TRUE(acceptsA.ContainsIncludingInherited(Kind("C"), true, false));
    EXPECT_FALSE(acceptsC.ContainsIncludingInherited(Kind("A"), true, false));
    EXPECT_TRUE(acceptsC.ContainsIncludingInherited(Kind("A"), false, true)) << "a member that descends from it";
    EXPECT_FALSE(acceptsA.ContainsIncludingInherited(Kind("C"), false, false));
    EXPECT_TRUE(acceptsA.ContainsIncludingInherited(Kind("A"), false, false));
}

TEST_F(ImpactTest, AHitBeginsOnItsCellAndIsThenPerformedThere) {
    Build({"R"});
    const Ref<CellComponent> cell = CellAt(0, 0);
    // Scheduling only places the hit on the cell; its state stays Undefined until it begins.
    const auto impact = impactSystem->ScheduleImpact(cell, chainImpact);
    EXPECT_THAT(cell->ScheduledImpacts(), ElementsAre(impact));
    EXPECT_EQ(impact->GetState(), Impact::ExecutionState::Undefined);

    std::vector<std::string> steps;
    impact->Begining += [&](const std::shared_ptr<Impact>& /*impact*/) { steps.emplace_back("begin"); };
    impact->Performing += [&](const std::shared_ptr<Impact>& /*impact*/) {
        // The cell is asked about its rest inside the handler, because the hit keeps it busy only
        // while it runs and a check after Perform would come too late.
        steps.push_back(cell->IsStable() ? "perform on a free cell" : "perform on a busy cell");
    };
    cell->Impacted +=
        [&](Ref<CellComponent> /*cell*/, Ref<ChipComponent> /*chip*/, const std::shared_ptr<ImpactType>& type, int id) {
            steps.push_back(fmt::format("cell hit {}in group {}", type == chainImpact ? "by the chain " : "", id));
        };
    // Begin was not called, so Perform begins the hit itself: "begin" is logged before the perform
    // step, and the cell reports the hit last.
    impact->Perform();
    EXPECT_THAT(steps, ElementsAre("begin", "perform on a busy cell", "cell hit by the chain in group 1"));
    EXPECT_EQ(impact->GetState(), Impact::ExecutionState::Performed);
    EXPECT_TRUE(cell->ScheduledImpacts().empty());
    EXPECT_TRUE(cell->IsEmpty());
    // The hit is performed and off the cell's list at once, but the cell is expected to be at rest
    // only after frames have run.
    RunFrames();
    EXPECT_TRUE(cell->IsStable());
}

TEST_F(ImpactTest, ACancelledHitIsNeitherPerformedNorCancelledAgain) {
    Build({"RR"});
    const auto begun = impactSystem->ScheduleImpact(CellAt(0, 0), chainImpact);
    // Beginning a hit without performing it is what makes the cell unstable, so Cancel has
    // something to undo here.
    begun->Begin();
    EXPECT_FALSE(CellAt(0, 0)->IsStable());
    int cancellations = 0;
    begun->Cancelling += [&](const std::shared_ptr<Impact>& /*impact*/) { ++cancellations; };
    begun->Cancel();
    EXPECT_TRUE(CellAt(0, 0)->IsStable()) << "the cell stops waiting for the hit";
    // The second Cancel is tolerated: it logs a warning and raises no event, so the count stays at
    // 1. Perform after Cancel is an error and throws, and the chip stays on the board.
    begun->Cancel();
    EXPECT_EQ(cancellations, 1);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Cancelling already cancelled impact. Skipping.."));
    EXPECT_THAT([&] { begun->Perform(); }, FailsWith<InvalidOperationError>("Called Perform() right after Cancel()"));
    EXPECT_THAT(Picture(), ElementsAre("RR"));

    // This hit is cancelled before Begin, so it has to leave the cell's list without ending a
    // process that was not started.
    const auto waiting = impactSystem->ScheduleImpact(CellAt(1, 0), chainImpact);
    waiting->Cancel();
    EXPECT_TRUE(CellAt(1, 0)->ScheduledImpacts().empty());
    EXPECT_TRUE(TakeErrors().empty()) << "a hit that never began ends no process";
}

TEST_F(ImpactTest, DisposingAHitDropsItsListenersAndLeavesTheCellAlone) {
    Build({"R"});
    const auto impact = impactSystem->ScheduleImpact(CellAt(0, 0), chainImpact);
    int heard = 0;
    impact->Begining += [&](const std::shared_ptr<Impact>& /*impact*/) { ++heard; };
    impact->Dispose();
    EXPECT_EQ(impact->GetState(), Impact::ExecutionState::Cancelled);
    // Here Dispose differs from Cancel: both leave the hit unable to perform, but a disposed hit
    // is still listed on its cell.
    EXPECT_THAT(CellAt(0, 0)->ScheduledImpacts(), ElementsAre(impact));
    EXPECT_THROW(impact->Perform(), InvalidOperationError);
    EXPECT_EQ(heard, 0);
}

TEST_F(ImpactTest, HitsScheduledTogetherShareAGroupAndLaterOnesGetTheNext) {
    Build({"RRR"});
    const auto together =
        impactSystem->ScheduleImpact(std::vector{CellAt(0, 0), CellAt(1, 0), CellAt(2, 0)}, chainImpact);
    ASSERT_EQ(together.size(), 3U);
    EXPECT_EQ(together[0]->Cell(), CellAt(0, 0));
    EXPECT_EQ(together[2]->Cell(), CellAt(2, 0));
    for (const auto& impact : together) {
        // The number belongs to the call and not to the hit: all three hits of the first call
        // carry 1.
        EXPECT_EQ(impact->Id(), 1);
    }
    // An empty list of cells gives no hits and uses up no number, which is why the single hit
    // below gets 2 and not 3.
    EXPECT_TRUE(impactSystem->ScheduleImpact(std::vector<Ref<CellComponent>>{}, chainImpact).empty());
    EXPECT_EQ(impactSystem->ScheduleImpact(CellAt(0, 0), chainImpact)->Id(), 2);
}

TEST_F(ImpactTest, AChipBuzzesOnlyForTheKindsItLists) {
    WriteContent("Test/Chips/Buzzing.template.json", R"({"components": [
        {"type": "ChipComponent", "_settings": "Test/Board#Poppable", "_impactingCellProcessType": "Test/Board#Impacting"},
        {"type": "ChipTagsComponent", "_tags": ["Board/Tags#Red"]},
        {"type": "ChipStatusController", "_canFallBlockReason": "Test/Board#BlockedFromFalling"},
        {"type": "DisposeNotifier"},
        {"type": "HapticImpactController", "_triggerImpactTypes": ["Test/Board#Chain"],
         "_chipActivatedHapticType": "Test/Kinds#Buzz"}]})");
    Build({"..."});
    // Each cell gets a chip of its own, since a hit consumes the chip it lands on.
    for (int x = 0; x < 3; ++x) {
        const auto chip = GetInstantiator().Instantiate(Assets::Load<GameObject>("Test/Chips/Buzzing"));
        CellAt(x, 0)->InsertChip(chip->GetComponent<ChipComponent>(), GenerationSource::PredefinedFieldInitialization);
    }
    // Strong inherits from Chain, the one kind the chip lists. The haptic answer needs the listed
    // kind itself, so inheritance does not count here.
    impactSystem->ScheduleImpact(CellAt(0, 0), Kind("Strong"))->Perform();
    impactSystem->ScheduleImpact(CellAt(1, 0), LoadImpactType("Blast"))->Perform();
    EXPECT_TRUE(haptics->played.empty()) << "a descendant of a listed kind, and an unlisted kind";
    impactSystem->ScheduleImpact(CellAt(2, 0), chainImpact)->Perform();
    EXPECT_THAT(haptics->played, ElementsAre(Assets::Load<BaseHapticType>("Test/Kinds#Buzz")));
    // All three chips are gone, so the first two hits did land and were silent only because of
    // their kind.
    EXPECT_THAT(Picture(), ElementsAre("..."));
}

}
}
