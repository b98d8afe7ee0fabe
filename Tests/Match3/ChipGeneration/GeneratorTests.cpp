/*
 * Exercises the generators that refill one cell of the board, and the views with which a bonus
 * generator shows the chips it can give. A test builds and fills a board, places a generator on a
 * cell, and then asks for chips by destroying the cell's chip or letting the cell settle. Every
 * chip reported by the generator adds its letter to a string, which the tests compare with the
 * expected sequence. That string outlives the context, so loops that check it clear it between
 * cases. The last tests swap in their own origins and views to check what a presenter shows once
 * the level is loaded.
 */
#include "Core/Synchronization/SerializationState.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Match3/Cell/CellProcessType.h"
#include "Match3/ChipGeneration/BonusGeneratorPresenter.h"
#include "Match3/ChipGeneration/ChipTagViewSettings.h"
#include "Match3/ChipGeneration/GeneratorComponent.h"
#include "Match3/ChipViews/ChipPresenter.h"
#include "Match3/LevelCompletion/LevelRewardSequence.h"
#include "Tests/Match3/BoardFixture.h"

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A special rule that makes nothing itself, but names chips for a bonus generator to show.
class AnnouncingRule final : public ChipGenerationRuleBase {
public:
    void Sync(State& /*state*/) override {}

    // Names four chips of three kinds, with red twice. The presenter test relies on both numbers:
    // four picks the layout, while the repeated red must give only one view. These are the loaded
    // templates, not chips in the scene.
    void FindSpecialChips(std::vector<Ref<ChipComponent>>& chips) const override {
        for (const char* name : {"Red", "Red", "Green", "Blue"}) {
            chips.push_back(Assets::Load<GameObject>(std::string("Chips/") + name)->GetComponent<ChipComponent>());
        }
    }

protected:
    Ref<ChipComponent> ApplyRuleChild(Ref<CellComponent> /*cell*/, const BannedChipTags& /*bannedTags*/) override {
        return nullptr;
    }
};

KESTRANE_TYPE(AnnouncingRule, ChipGenerationRuleBase);

class GeneratorTest : public BoardTest {
protected:
    /// Places a generator as a layout would, with its layout fields, and enables it. `more` closes the list of its
    /// object's components, and may add to it and give the object children.
    template <class T = GeneratorComponent>
    Ref<T> AddGenerator(std::string_view fields, std::string_view more = "]") {
        // The object starts inactive so that the generator has its cell position and rules before
        // it is enabled. Only then does the test subscribe, so a chip made during enabling would
        // not be recorded. The type name is chosen by comparing T with GeneratorComponent, so any
        // other T is created as a bonus generator.
        const Ref<T> placed = Instantiate<T>(fmt::format(
            R"({{"name": "Generator", "active": false, "components": [{{"type": "{}"}}{}}})",
            std::is_same_v<T, GeneratorComponent> ? "GeneratorComponent" : "BonusGeneratorComponent", more));
        Sync(*placed, fields);
        placed->OnBuildingLevelSynchronized();
        placed->GetGameObject()->SetActive(true);
        placed->ChipGenerated += {this, &GeneratorTest::OnProduced};
        return placed;
    }

    // Reads the chip from the cell, which works because the chip is already in place when the
    // generator reports it.
    void OnProduced(Ref<CellComponent> cell) { produced += KindOf(cell->Chip()); }

    /// Makes the cell give up its chip, or else settle once, either of which asks the generator for a chip.
    void Empty(Ref<CellComponent> cell) {
        if (const Ref<ChipComponent> chip = cell->Chip()) {
            chip->DestroyChip();
        } else {
            // An empty cell has no chip to lose, so a process that begins and ends at once makes
            // it settle. Both calls must name the same process.
            cell->BeginProcess(process);
            cell->EndProcess(process);
        }
    }

    std::shared_ptr<CellProcessType> process = std::make_shared<CellProcessType>();
    std::string produced;
};

TEST_F(GeneratorTest, EveryThirdChipAvoidsTheColourOfTheChipBeforeIt) {
    struct Case {
        std::string name;
        std::string iterations;
        /// The first chip that may not repeat its predecessor's colour, counting from 1.
        std::size_t firstBanned;
    };
    // Counting in threes from the first number, the first case checks chips 3, 6, 9 and 12, and
    // the second checks 4, 7 and 10.
    const std::vector<Case> cases{{"the fill left a chip", "", 3}, {"the fill left the cell empty", "0", 4}};
    for (const Case& test : cases) {
        // With two equal colours a free draw would repeat the last one half the time. The first
        // case makes 4 checks for each of 5 seeds, so passing by luck has a chance of one in 2^20.
        for (const int seed : {1, 2, 3, 4, 5}) {
            SCOPED_TRACE(test.name + ", seed " + std::to_string(seed));
            random = std::make_shared<CustomRandom>(seed);
            const std::string iterations =
                test.iterations.empty() ? "" : fmt::format(R"("iterationsCount": {}, )", test.iterations);
            BuildGenerated({"."}, fmt::format(R"({{{}"rules": [{}]}})", iterations,
                                              RandomRule(3, {{RedOrigin, 1}, {GreenOrigin, 1}})));
            Fill();
            AddGenerator(R"({"cellGridPosition": {"x": 0, "y": 0}})");
            produced.clear();
            for (int i = 0; i < 12; ++i) {
                Empty(CellAt(0, 0));
            }
            // An assertion that ends the test, because the loop below reads the string by index.
            // The smallest number is 3, so number - 2 never goes below 1.
            ASSERT_EQ(produced.size(), 12U) << produced;
            for (std::size_t number = test.firstBanned; number <= produced.size(); number += 3) {
                EXPECT_NE(produced[number - 1], produced[number - 2]) << "chip " << number << " of " << produced;
            }
            DisposeContext();
        }
    }
}

TEST_F(GeneratorTest, ACellThatEmptiesWhileBusyIsRefilledOnlyOnceItSettles) {
    BuildGenerated({"R"}, fmt::format(R"({{"iterationsCount": 0, "rules": [{}]}})", RandomRule(3, {{GreenOrigin, 1}})));
    Fill();
    AddGenerator(R"({"cellGridPosition": {"x": 0, "y": 0}})");
    const Ref<CellComponent> cell = CellAt(0, 0);

    // The process starts before the chip is destroyed, so the cell is busy at the moment it
    // empties. The generator has to wait for the end of the process, and then makes exactly one
    // chip.
    cell->BeginProcess(process);
    cell->Chip()->DestroyChip();
    EXPECT_TRUE(cell->IsEmpty());
    EXPECT_EQ(produced, "");
    cell->EndProcess(process);
    EXPECT_EQ(produced, "G");
    EXPECT_THAT(Picture(), ElementsAre("G"));
    EXPECT_THAT(announced, ElementsAre("R1", "G2"));
}

TEST_F(GeneratorTest, ANewChipsViewStartsOnTheSideThatItFallsFrom) {
    struct Case {
        int gravity;
        Vector3 start;
    };
    // The start lies opposite to the direction of the fall: gravity 2 begins above the cell and
    // falls down, 1 begins below it, and 3 begins to its right.
    for (const Case& test : {Case{2, {0, 1.72F, 0}}, Case{1, {0, -1.72F, 0}}, Case{3, {1.72F, 0, 0}}}) {
        SCOPED_TRACE(test.gravity);
        BuildGenerated({"."},
                       fmt::format(R"({{"iterationsCount": 0, "rules": [{}]}})", RandomRule(3, {{RedOrigin, 1}})));
        Fill();
        const Ref<CellComponent> cell = CellAt(0, 0);
        Sync(*cell, fmt::format(R"({{"gravityDir": {}}})", test.gravity));
        AddGenerator(R"({"cellGridPosition": {"x": 0, "y": 0}})");
        // The view is in place as the chip enters the cell, as a preloaded view would be.
        const auto view = Instantiate<ChipPresenter>(
            R"({"name": "View", "active": false, "components": [{"type": "ChipPresenter"}]})");
        // The event also fires when a cell loses its chip, hence the check for a chip first. The
        // handler keeps a reference to this pass's view, so it must not run after the pass ends.
        cell->ChipChanged += [&](Ref<CellComponent> changed, Ref<ChipComponent> /*previous*/) {
            if (changed->Chip() && !changed->Chip()->Presenter()) {
                changed->Chip()->SetPresenter(view);
            }
        };

        Empty(cell);
        EXPECT_EQ(cell->Chip()->Presenter(), view);
        const Vector3 start = view->GetTransform()->Position();
        EXPECT_TRUE(Math::Approximately(start, test.start)) << start.x << ", " << start.y;
        DisposeContext();
    }
}

TEST_F(GeneratorTest, TheExclusionSetHoldsOnBothAttempts) {
    struct Case {
        std::string excluded;
        std::string produced;
    };
    // With red excluded all four requests end in green. With both kinds excluded nothing is made,
    // so the cell stays empty and every request goes through the settling branch of Empty.
    const std::vector<Case> cases{{R"("Red")", "GGGG"}, {R"("Red", "Green")", ""}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.excluded);
        BuildGenerated({"."}, fmt::format(R"({{"iterationsCount": 0, "rules": [{}]}})",
                                          RandomRule(3, {{RedOrigin, 1}, {GreenOrigin, 1}})));
        Fill();
        AddGenerator(fmt::format(R"({{"cellGridPosition": {{"x": 0, "y": 0}},
            "excludedChipTagSet": {{"ChipTags": [{}]}}}})",
                                 test.excluded));
        for (int i = 0; i < 4; ++i) {
            Empty(CellAt(0, 0));
        }
        EXPECT_EQ(produced, test.produced);
        DisposeContext();
        produced.clear();
    }
}

TEST_F(GeneratorTest, OnceTheWinIsCelebratedTheFirstAttemptIgnoresTheExclusions) {
    BuildGenerated({"."}, fmt::format(R"({{"iterationsCount": 0, "rules": [{}]}})", RandomRule(3, {{RedOrigin, 1}})));
    // The sequence is bound before the generator is created, and its event is raised between two
    // requests to that same generator. The only rule gives red, which is excluded, so a red chip
    // can appear only when the exclusion is lifted.
    const auto sequence = Bind(inert->AddComponent<LevelRewardSequence>());
    Fill();
    AddGenerator(R"({"cellGridPosition": {"x": 0, "y": 0}, "excludedChipTagSet": {"ChipTags": ["Red"]}})");

    Empty(CellAt(0, 0));
    EXPECT_EQ(produced, "");
    sequence->Performing.Raise();
    Empty(CellAt(0, 0));
    EXPECT_EQ(produced, "R");
}

TEST_F(GeneratorTest, SpecialRulesNamedByIndexComeBeforeTheBaseRules) {
    BuildGenerated({"."}, fmt::format(R"({{"iterationsCount": 0, "rules": [{}], "specialRules": [{}, {}, {}]}})",
                                      RandomRule(3, {{RedOrigin, 1}}), RandomRule(2, {{GreenOrigin, 1}}),
                                      RandomRule(2, {{BlueOrigin, 1}}), RandomRule(1, {{GreenOrigin, 1}})));
    Fill();
    const auto generator = AddGenerator(R"({"cellGridPosition": {"x": 0, "y": 0}, "specialRules": [1, 7, 1]})");
    const auto& special = generation->SpecialGenerationRules();
    // Index 7 is beyond the three special rules and is dropped, while the repeated index stays.
    // The second special rule gives blue, and the base rule, which would give red, is not reached.
    EXPECT_THAT(generator->SpecialRules(), ElementsAre(special[1].chipRule, special[1].chipRule));

    Empty(CellAt(0, 0));
    EXPECT_EQ(produced, "B");

    // Saving writes the indices back.
    SerializationState saved;
    generator->Sync(saved);
    // The saved indices come from the rules that were kept, so the 7 is gone. The exclusion set is
    // written although the layout did not mention it.
    EXPECT_EQ(JsonNodeSerializer().Serialize(saved.Root()),
              R"({"cellGridPosition":{"x":0,"y":0},"excludedChipTagSet":{"ChipTags":[]},"specialRules":[1,1]})");
}

TEST_F(GeneratorTest, AGeneratorWhereThereIsNoCellDoesNothing) {
    BuildGenerated({"."}, fmt::format(R"({{"iterationsCount": 0, "rules": [{}]}})", RandomRule(3, {{RedOrigin, 1}})));
    Fill();
    // The board has one cell, so this position has none. The error comes while the generator is
    // being placed, and afterwards even a direct request must end quietly with nothing produced.
    const auto generator = AddGenerator(R"({"cellGridPosition": {"x": 4, "y": 2}})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("(4, 2)")));

    Empty(CellAt(0, 0));
    generator->TryGenerateChip();
    EXPECT_EQ(produced, "");
    EXPECT_FALSE(generator->Cell());
}

TEST_F(GeneratorTest, ABonusGeneratorIsKnownToTheGenerationSystemWhileItLives) {
    BuildGenerated({"."}, fmt::format(R"({{"iterationsCount": 0, "rules": [{}], "specialRules": [{}]}})",
                                      RandomRule(3, {{RedOrigin, 1}}), RandomRule(2, {{BlueOrigin, 1}})));
    Fill();
    const auto bonus = AddGenerator<BonusGeneratorComponent>(R"({"cellGridPosition": {"x": 0, "y": 0},
        "specialRules": [0]})");
    EXPECT_THAT(generation->BonusGenerators(), ElementsAre(bonus));
    // Without a win sequence in the scene its special rules always hold.
    EXPECT_THAT(bonus->SpecialRules(), ElementsAre(generation->SpecialGenerationRules()[0].chipRule));
    Empty(CellAt(0, 0));
    EXPECT_EQ(produced, "B");

    GetInstantiator().DisposeGameObject(bonus->GetGameObject());
    // The generator takes itself off the system's list when its object is disposed, with no frame
    // run by the test in between.
    EXPECT_THAT(generation->BonusGenerators(), testing::IsEmpty());
}

class BonusGeneratorViewTest : public GeneratorTest {
protected:
    static constexpr int AnnouncingRuleOrigin = 3;

    BonusGeneratorViewTest() {
        WriteContent("Rules/Announcing.template.json",
                     R"({"name": "Announcing", "components": [{"type": "AnnouncingRule"}]})");
        for (const char* color : {"Red", "Green"}) {
            WriteContent(fmt::format("Views/{}.template.json", color),
                         fmt::format(R"({{"name": "{}View", "components": [{{"type": "SpriteRenderer"}}]}})", color));
        }
        // Replaces the table that the base fixture made, so layouts in these tests can name just
        // these three origins. The constructor runs before the test builds its board, which is
        // when the table is needed, and the templates it points to are written first.
        origins = MakeAsset<LevelBuilderOriginsFactory>(
            "Board/BonusOrigins", fmt::format(R"({{"type": "LevelBuilderOriginsFactory", "id": "board.bonus",
                "_originsDictionary": [[{}, "Rules/Random"], [{}, "Rules/Announcing"], [{}, "Chips/Red"]]}})",
                                              RandomRuleOrigin, AnnouncingRuleOrigin, RedOrigin));
        // Blue has no entry here, although the announcing rule names a blue chip, so one announced
        // kind is left without a view.
        views = MakeAsset<ChipTagViewSettings>("Board/TagViews", R"({"type": "ChipTagViewSettings", "id": "board.views",
            "_chipTagViews": [["Tags/Red", "Views/Red"], ["Tags/Green", "Views/Green"]]})");
    }

    std::shared_ptr<ChipTagViewSettings> views;
};

TEST_F(BonusGeneratorViewTest, TheLayoutForTheNumberOfSpecialChipsShowsOneViewOfEachKind) {
    struct Case {
        std::string specialRules;
        std::string shownLayout;
        std::vector<std::string> views;
    };
    // Four chips are announced, so the layout listed under 4 is shown. Red fills the first point
    // once, green the second, and the third stays bare because blue has no view. Without special
    // rules no layout is shown, although one is listed under 0.
    const std::vector<Case> cases{
        {"[0]", "Four", {"RedView", "GreenView", ""}},
        {"[]", "", {"", "", ""}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.specialRules);
        BuildGenerated({"."}, fmt::format(R"({{"iterationsCount": 0, "rules": [{}], "specialRules": [{}]}})",
                                          RandomRule(3, {{RedOrigin, 1}}), RuleElement(2, AnnouncingRuleOrigin, "{}")));
        // Bound in each pass, since the previous context was disposed with its bindings.
        Bind(views);
        Fill();
        // The second text continues the component list with a presenter, closes it and then adds
        // the children. Both layouts start inactive, so one that is active later was switched on
        // by the presenter.
        const auto bonus = AddGenerator<BonusGeneratorComponent>(
            fmt::format(R"({{"cellGridPosition": {{"x": 0, "y": 0}}, "specialRules": {}}})", test.specialRules),
            R"(, {"type": "BonusGeneratorPresenter", "_generator": ".", "_pointsSet": [[0, "/Zero"], [4, "/Four"]]}],
            "children": [
                {"name": "Zero", "active": false, "components": [{"type": "PointsPresenter"}]},
                {"name": "Four", "active": false, "components": [
                    {"type": "PointsPresenter", "_points": ["/Four/A", "/Four/B", "/Four/C"]}],
                 "children": [{"name": "A", "position": [1, 0]}, {"name": "B", "position": [2, 0]},
                              {"name": "C", "position": [3, 0]}]}])");
        levelBuilder->LevelLoaded.Raise();

        std::string shownLayout;
        for (const char* layout : {"Zero", "Four"}) {
            if (bonus->GetTransform()->Find(layout)->GetGameObject()->IsActiveSelf()) {
                shownLayout += layout;
            }
        }
        EXPECT_EQ(shownLayout, test.shownLayout);
        std::vector<std::string> shownViews;
        for (const char* point : {"Four/A", "Four/B", "Four/C"}) {
            const Ref<Transform> anchor = bonus->GetTransform()->Find(point);
            const Ref<Transform> view = anchor->ChildCount() > 0 ? anchor->GetChild(0) : nullptr;
            // Cuts the name at the first bracket, so that a suffix added to an instance does not
            // matter. If there is no bracket, the whole name is kept.
            shownViews.push_back(view ? view->Name().substr(0, view->Name().find('(')) : "");
            if (view) {
                EXPECT_EQ(view->Position(), anchor->Position());
                EXPECT_TRUE(view->GetComponent<SpriteRenderer>());
            }
        }
        EXPECT_EQ(shownViews, test.views);
        DisposeContext();
    }
}

}
}
