/*
 * Checks how the generation system fills a new board, generates single chips on request, and
 * reads, checks and saves its rules. Most tests build a small board from a picture and a JSON
 * layout, run the fill, and compare the resulting picture with the list of announced chips. An
 * announcement is a letter and a digit, where the digit is 1 for chips announced by the fill, 2
 * for the Generators stage and 4 for chips inserted as instantiated. That list and the event
 * counter belong to the fixture and survive the disposal of a context, so loops that check the
 * list again clear it after each case.
 */
#include "Core/Synchronization/SerializationState.h"
#include "Engine/DebugGui/GuiSkin.h"
#include "Match3/ChipGeneration/GenerationSystem.h"
#include "Tests/Match3/BoardFixture.h"
#include "Tests/Support/ScriptedGui.h"

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class GenerationSystemTest : public BoardTest {
public:
    // Public because the tests are classes derived from this one: C++ does not let them form a
    // pointer to a protected member through the base class name, as the event subscriptions below
    // do.
    void OnFieldGenerated() { ++fieldGeneratedCount; }

protected:
    // Counts inactive objects too, so a rejected chip that was merely switched off would still
    // show up in the number. Chips held inside other chips count separately.
    int ChipsInScene() {
        RunFrames();
        return static_cast<int>(GetContext().GetComponentsInChildren<ChipComponent>(Inactive::Include).size());
    }

    int fieldGeneratedCount = 0;
};

TEST_F(GenerationSystemTest, TheFirstFillFillsEveryEmptyCellAndAnnouncesEveryChipOnceInGridOrder) {
    BuildGenerated(
        {
            ".RG.",
            "R -G",
        },
        fmt::format(R"({{"rules": [{}]}})", RandomRule(3, {{BlueOrigin, 1}})));
    generation->FieldGenerated += {this, &GenerationSystemTest::OnFieldGenerated};
    Fill();

    // The '.' cells turn blue, while the '-' cell stays empty and is pictured as '.', and the
    // space stays a space. Announcements go row by row from the bottom, left to right: R and G
    // below, then B, R, G, B above. Chips from the layout are announced along with the new ones.
    EXPECT_THAT(Picture(), ElementsAre("BRGB", "R .G"));
    EXPECT_THAT(announced, ElementsAre("R1", "G1", "B1", "R1", "G1", "B1"));
    EXPECT_EQ(fieldGeneratedCount, 1);
}

TEST_F(GenerationSystemTest, TheFillBansTheColoursThatWouldStandInAReadyMatch) {
    // Whatever the seed, red and green each match a neighbour, so the middle cell can only be blue.
    for (const int seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        random = std::make_shared<CustomRandom>(seed);
        BuildGenerated({"R.G"}, fmt::format(R"({{"rules": [{}]}})",
                                            RandomRule(1, {{RedOrigin, 1}, {GreenOrigin, 1}, {BlueOrigin, 1}})));
        Fill();

        EXPECT_THAT(Picture(), ElementsAre("RBG"));
        // The rejected chips were destroyed without a word.
        EXPECT_THAT(announced, ElementsAre("R1", "B1", "G1"));
        // Two chips from the layout and the blue one. A higher count would mean that a rejected
        // red or green chip was left behind.
        EXPECT_EQ(ChipsInScene(), 3);
        DisposeContext();
        announced.clear();
    }
}

TEST_F(GenerationSystemTest, RunningOutOfTriesStopsTheFillBeforeAnythingIsAnnounced) {
    struct Case {
        std::string triesCount;
        std::string message;
    };
    const std::vector<Case> cases{
        {"", "Couldn't generate chip for 10 tries without providing a match. Check generation rules or smth."},
        {R"("triesCount": 1, )",
         "Couldn't generate chip for 1 tries without providing a match. Check generation rules or smth."},
    };
    // The only rule gives red, which always matches the red neighbour, so each try fails until the
    // limit is reached. The limit is 10 unless the layout sets triesCount. Even the layout's own
    // red chip goes unannounced, and the field never counts as generated.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.message);
        BuildGenerated({"R."}, fmt::format(R"({{{}"rules": [{}]}})", test.triesCount, RandomRule(3, {{RedOrigin, 1}})));
        generation->FieldGenerated += {this, &GenerationSystemTest::OnFieldGenerated};
        Fill();

        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(test.message)));
        EXPECT_THAT(Picture(), ElementsAre("R."));
        EXPECT_THAT(announced, IsEmpty());
        EXPECT_EQ(fieldGeneratedCount, 0);
        DisposeContext();
    }
}

TEST_F(GenerationSystemTest, WithoutIterationsTheFieldKeepsItsLayoutChipsYetIsAnnouncedAndGenerated) {
    BuildGenerated(
        {
            "R.",
            ".G",
        },
        fmt::format(R"({{"iterationsCount": 0, "rules": [{}]}})", RandomRule(3, {{BlueOrigin, 1}})));
    generation->FieldGenerated += {this, &GenerationSystemTest::OnFieldGenerated};
    Fill();

    EXPECT_THAT(Picture(), ElementsAre("R.", ".G"));
    // The bottom row comes first, so G at (1, 0) precedes R at (0, 1).
    EXPECT_THAT(announced, ElementsAre("G1", "R1"));
    EXPECT_EQ(fieldGeneratedCount, 1);

    // A late handler runs at once, and is not kept for later.
    generation->FieldGenerated += {this, &GenerationSystemTest::OnFieldGenerated};
    EXPECT_EQ(fieldGeneratedCount, 2);
    generation->FieldGenerated -= {this, &GenerationSystemTest::OnFieldGenerated};
}

TEST_F(GenerationSystemTest, ARuleAppliesOnlyInTheStagesItIsFlaggedFor) {
    struct Case {
        int stages;
        bool fills;
        bool generates;
    };
    // The stages are bit flags: 1 admits a rule to the field's initialization, 2 to generators,
    // and 3 to both. The flag 4 belongs to neither, so such a rule gives nothing in this test.
    for (const Case& test : {Case{1, true, false}, Case{2, false, true}, Case{3, true, true}, Case{4, false, false}}) {
        SCOPED_TRACE(test.stages);
        BuildGenerated({"."}, fmt::format(R"({{"iterationsCount": 0, "rules": [{}]}})",
                                          RandomRule(test.stages, {{RedOrigin, 1}})));
        Fill();
        const Ref<CellComponent> cell = CellAt(0, 0);

        // The silent call hands back a chip that is neither put into the cell nor announced. The
        // test therefore destroys it itself, and the cell is still free for the second call, which
        // does both.
        const Ref<ChipComponent> silent =
            generation->GenerateChipSilently(cell, GenerationStage::FieldInitialization, {}, {}, false);
        EXPECT_EQ(static_cast<bool>(silent), test.fills);
        EXPECT_TRUE(cell->IsEmpty());
        if (silent) {
            silent->DestroyChip();
        }
        const Ref<ChipComponent> generated = generation->TryGenerateChip(cell, GenerationStage::Generators, {}, {});
        EXPECT_EQ(static_cast<bool>(generated), test.generates);
        EXPECT_EQ(cell->Chip(), generated);
        EXPECT_EQ(announced, test.generates ? std::vector<std::string>{"R2"} : std::vector<std::string>{});
        DisposeContext();
        announced.clear();
    }
}

TEST_F(GenerationSystemTest, AHolderFromAGeneratorIsFilledOnlyByContentRules) {
    struct Case {
        std::string specialRules;
        char inner;
        std::vector<std::string> announced;
    };
    const std::string holderRule = RandomRule(2, {{HolderOrigin, 1}});
    // Only the first special rule is passed to the call, so the content rule has to be found among
    // the system's own special rules. Flag 4 marks a rule as one for content: the same blue rule
    // with flag 2 leaves the holder empty. The holder is announced before what it holds.
    const std::vector<Case> cases{
        {holderRule + ", " + RandomRule(4, {{BlueOrigin, 1}}), 'B', {"H2", "B2"}},
        {holderRule + ", " + RandomRule(2, {{BlueOrigin, 1}}), 'H', {"H2"}},
        {holderRule, 'H', {"H2"}},
        // The content is made, but the holder does not take it.
        {RandomRule(2, {{ClosedHolderOrigin, 1}}) + ", " + RandomRule(4, {{BlueOrigin, 1}}), 'H', {"H2"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.specialRules);
        BuildGenerated({"."}, fmt::format(R"({{"iterationsCount": 0, "rules": [{}], "specialRules": [{}]}})",
                                          RandomRule(3, {{RedOrigin, 1}}), test.specialRules));
        Fill();
        const Ref<CellComponent> cell = CellAt(0, 0);
        const ChipGenerationRuleList holder{generation->SpecialGenerationRules().front().chipRule};

        const Ref<ChipComponent> chip = generation->TryGenerateChip(cell, GenerationStage::Generators, holder, {});
        EXPECT_EQ(KindOf(chip), 'H');
        EXPECT_EQ(KindOf(cell->GetTopChip()), test.inner);
        EXPECT_EQ(announced, test.announced);
        // Two chips when the holder took its content, otherwise one. In the closed holder's case
        // this shows that the refused blue chip was destroyed.
        EXPECT_EQ(ChipsInScene(), test.inner == 'B' ? 2 : 1);
        DisposeContext();
        announced.clear();
    }
}

TEST_F(GenerationSystemTest, AChipThatTheCellRefusesIsDestroyedAndNotReported) {
    BuildGenerated({"R"}, fmt::format(R"({{"iterationsCount": 0, "rules": [{}]}})", RandomRule(3, {{GreenOrigin, 1}})));
    Fill();
    announced.clear();

    // The cell already has its red chip, so the green one made by the rule has no place to go.
    EXPECT_FALSE(generation->TryGenerateChip(CellAt(0, 0), GenerationStage::Generators, {}, {}));
    EXPECT_THAT(Picture(), ElementsAre("R"));
    EXPECT_THAT(announced, IsEmpty());
    EXPECT_EQ(ChipsInScene(), 1);
}

TEST_F(GenerationSystemTest, AChipAnnouncedElsewhereIsNotAnnouncedAgainByTheFill) {
    BuildGenerated({".."},
                   fmt::format(R"({{"iterationsCount": 0, "rules": [{}]}})", RandomRule(3, {{GreenOrigin, 1}})));
    const Ref<ChipComponent> recorded = generation->InstantiateChip(Template('R'), {5, 5, 0});
    const Ref<ChipComponent> unrecorded = generation->InstantiateChip(Template('B'), {5, 5, 0});
    EXPECT_EQ(recorded->GetTransform()->Position(), Vector3(5, 5, 0));
    EXPECT_FALSE(recorded->Cell());
    // Recording has to happen before the fill. Both chips are announced on insertion with the
    // digit 4, but only the blue one, which was not recorded, is announced a second time by the
    // fill.
    generation->RecordOtherSourceGeneratedChip(recorded);
    CellAt(0, 0)->InsertChip(recorded, GenerationSource::Instantiation);
    CellAt(1, 0)->InsertChip(unrecorded, GenerationSource::Instantiation);
    Fill();

    EXPECT_THAT(announced, ElementsAre("R4", "B4", "B1"));
}

TEST_F(GenerationSystemTest, TheLayoutNamesTheRulesAndTheirTemplates) {
    BuildGenerated(
        {"."},
        fmt::format(R"({{"iterationsCount": 0, "triesCount": 3, "rules": [{}, {}], "specialRules": [{}]}})",
                    RuleElement(3, RandomRuleOrigin,
                                fmt::format(R"({{"chipWeights": {}}})", Weights({{RedOrigin, 2}, {GreenOrigin, 0}})),
                                "Colours"),
                    RandomRule(2, {{RedOrigin, 1}}), RandomRule(4, {{HolderOrigin, 5}})));

    ASSERT_EQ(generation->BaseRules().size(), 2U);
    EXPECT_EQ(generation->BaseRules()[0].stages, 3);
    EXPECT_EQ(generation->BaseRules()[0].chipRule->GetGameObject()->Name(), "Colours");
    EXPECT_EQ(generation->BaseRules()[1].stages, 2);
    ASSERT_EQ(generation->SpecialGenerationRules().size(), 1U);
    EXPECT_EQ(generation->SpecialGenerationRules()[0].stages, 4);
    // The rules live under the system, and every chip they can give is preloaded, once.
    EXPECT_TRUE(generation->BaseRules()[0].chipRule->GetTransform()->IsChildOf(*generation->GetTransform()));
    // Green has weight 0 and is left out, red is named by two rules but listed once, and the
    // holder from the special rules follows the base rules' chips.
    const auto& preloaded = generation->GetComponent<GenerationRuleChipsPreloader>()->PositiveRuleChips();
    EXPECT_THAT(preloaded.ToVector(), ElementsAre(Template('R'), Template('H')));
}

TEST_F(GenerationSystemTest, SavingWritesTheRulesWithoutTheirOrigins) {
    BuildGenerated(
        {"."}, fmt::format(R"({{"iterationsCount": 0, "rules": [{}], "specialRules": [{}]}})",
                           RuleElement(3, RandomRuleOrigin,
                                       fmt::format(R"({{"chipWeights": {}}})", Weights({{RedOrigin, 2}})), "Colours"),
                           RuleElement(0, RandomRuleOrigin, R"({"chipWeights": {"Items": []}})", "Unused")));
    SerializationState saved;
    generation->OnLevelSaving(*level, saved);
    // What was not set is not written: triesCount is missing altogether, and the second rule, with
    // stage 0, has no Stage entry. An iteration count of 0 is written, and so are the names.
    EXPECT_EQ(JsonNodeSerializer().Serialize(saved.Root()),
              R"({"GenerationSystem":{"iterationsCount":0,"rules":[{"Factory":{},"Object":{"Stage":3,)"
              R"("ChipRule":{"Factory":null,"Object":{"chipWeights":{"Items":[{"OriginId":-2147483648,"Value":2}]}}},)"
              R"("Name":"Colours"}}],"specialRules":[{"Factory":{},"Object":{)"
              R"("ChipRule":{"Factory":null,"Object":{"chipWeights":{"Items":[]}}},"Name":"Unused"}}]}})");
}

TEST_F(GenerationSystemTest, TheBuiltLevelIsCheckedForMissingRules) {
    // The first element has a stage but no rule, while the second is complete, so exactly one
    // error is expected and it names element 0.
    BuildGenerated({"."}, fmt::format(R"({{"rules": [{{"Factory": {{}}, "Object": {{"Stage": 3}}}}, {}]}})",
                                      RandomRule(3, {{RedOrigin, 1}})));
    generation->OnLevelBuilt();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing assigned generation rule in Element 0")));

    // Reading a layout again replaces the earlier rules, so an empty list leaves the system with
    // none.
    ReadLayout(R"({"rules": []})");
    generation->OnLevelBuilt();
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("Generation system has no generation rules!")));
}

TEST_F(GenerationSystemTest, ARuleOfUnknownOriginStopsTheReading) {
    BuildGenerated({"."});
    EXPECT_THROW(ReadLayout(fmt::format(R"({{"rules": [{}]}})", RuleElement(3, 99, "{}"))), ContentError);
    TakeErrors();
    TakeWarnings();
}

TEST_F(GenerationSystemTest, TheDebugDrawerPutsAChosenChipIntoTheSelectedCell) {
    ScriptedGui& gui = ScriptedGui::Install();
    BuildGenerated({".R"}, fmt::format(R"({{"iterationsCount": 0, "rules": [{}]}})", RandomRule(3, {{RedOrigin, 1}})));
    Fill();
    announced.clear();
    std::vector<bool> shownPanel;
    cheatPanel->ActivityChanged += [&](bool isShown) { shownPanel.push_back(isShown); };

    generation->DrawCheats({}, GuiSkin());
    EXPECT_THAT(gui.shown, ElementsAre(HasSubstr("Select a cell on the field")));

    // The texts are collected across draws, so the prompt from the first draw must go before the
    // next check.
    gui.shown.clear();
    tapInput->SetSelectedCell(CellAt(0, 0));
    generation->DrawCheats({}, GuiSkin());
    // All the chips are offered in alphabetical order, including those that no rule of this layout
    // can give.
    EXPECT_THAT(gui.shown, ElementsAre("Blue", "ClosedHolder", "Green", "Holder", "Red"));
    EXPECT_THAT(shownPanel, IsEmpty());

    // The scripted press makes the next draw act as if that button was clicked. The chip then goes
    // into the selected cell, and the panel reports once that it is hidden.
    gui.presses = {"Green"};
    generation->DrawCheats({}, GuiSkin());
    EXPECT_THAT(Picture(), ElementsAre("GR"));
    EXPECT_THAT(announced, ElementsAre("G4"));
    EXPECT_THAT(shownPanel, ElementsAre(false));
}

TEST_F(GenerationSystemTest, TagSetsAreWrittenForDebugging) {
    BannedChipTags banned;
    banned.Add(Tag('R'));
    banned.Add(nullptr);
    // Each entry is followed by a separator, the last one too. A null tag inside a set is printed
    // as a word, and a null set gives the bare word without braces.
    EXPECT_EQ(GenerationSystem::ToString(&banned), "{Red, null, }");
    EXPECT_EQ(GenerationSystem::ToString(nullptr), "null");
}

}
}
