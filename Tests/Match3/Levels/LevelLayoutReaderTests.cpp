/*
 * Writes levels with broken or unusual layouts as content, loads them, and compares the error text
 * with the path of the field at fault. The first three tests go through the fixture's Load, which
 * numbers each level, wraps the layout with LevelText and turns a ContentError into a string. The
 * last one edits the text of a shipped level instead and hands it to
 * LevelLayoutReader::CheckPieces, which holds the pieces against the templates in Board/Origins.
 * CounterPiece shows that a piece's own Sync decides which of its fields are checked.
 */
#include "Core/Synchronization/State.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Strings/Strings.h"
#include "Match3/Levels/ILevelComponentSynchronizable.h"
#include "Match3/Levels/Level.h"
#include "Match3/Levels/LevelBuilderOriginsFactory.h"
#include "Match3/Levels/LevelLayoutReader.h"
#include "Tests/Match3/Levels/LevelText.h"
#include "Tests/Support/EngineTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

/// A board object of a kind that no level has, which reads one number of its own.
class CounterPiece final : public BaseBehaviour, public virtual ILevelComponentSynchronizable {
public:
    static void Describe(Type<CounterPiece>& type) { type.Is<BaseBehaviour, ILevelComponentSynchronizable>(); }

    // The layout finds the piece by this name and an index, so the test's layout has its data
    // under Counter_0.
    std::string UniqueName() const override { return "Counter"; }
    int Order() const override { return 0; }
    // The one key that this piece reads. The reader knows nothing of "count" beforehand, so an
    // error that names it can only come from running this call on the layout.
    void Sync(State& state) override { state.SyncInt("count", _count, 0); }
    void OnBuildingLevelSynchronized() override {}
    void OnLevelBuilt() override {}

private:
    int _count = 0;
};

// The template that the test writes refers to the class by this name, in the "type" of its second
// component.
KESTRANE_TYPE(CounterPiece);

/// Levels written as content, as the build step writes them: the layout is a JSON text inside the asset.
class LevelLayoutReaderTest : public EngineTest {
protected:
    /// What loading a level of this layout says: nothing if it loads.
    std::string Load(std::string_view layout) {
        // A new path for each call, counted from 1, so the levels of one test never overwrite each
        // other: the first is Test/Level1, the second Test/Level2.
        const std::string path = fmt::format("Test/Level{}", ++_levelCount);
        WriteContent(path + ".asset.json", LevelText(path, layout));
        try {
            Assets::Load<Level>(path);
            // Only a ContentError becomes text. An exception of another type leaves the helper and
            // fails the test, so a layout problem that isn't reported as a content error is
            // noticed.
            return "";
        } catch (const ContentError& error) {
            return error.what();
        }
    }

    // The prefix of an error in the level loaded last. It reads the counter that Load advances, so
    // it must be called after the Load whose message it is compared with, and before the next one.
    std::string FileOfLast() const { return fmt::format("Test/Level{}.asset.json: ", _levelCount); }

private:
    int _levelCount = 0;
};

// The order of the cases matters: the twelfth expects 'Level12' in its message, and Load numbers
// the levels from 1, so a case put in before it would shift that number. The same case asks for
// 70000 x 70000 = 4,900,000,000 positions, more than the 2,147,483,647 that a 32-bit int can hold;
// each side alone would fit.
TEST_F(LevelLayoutReaderTest, ALevelWhoseLayoutHasAValueThatNoStageCanReadIsNotLoadedAndTheFieldIsNamed) {
    // Each problem is what the stage's own reading said, after the field's path.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"GenerationSystem": 5})",
         "GenerationSystem: The node with id 'GenerationSystem' is 'ValueNode`1' but accessed as 'DictionaryNode'"},
        {R"({"GenerationSystem": {"iterationsCount": "x"}})",
         "GenerationSystem.iterationsCount: The node with id 'iterationsCount' is 'ValueNode`1'"},
        {R"({"GenerationSystem": {"specialRules": 5}})",
         "GenerationSystem.specialRules: [Dictionary: 'GenerationSystem']  Invalid object node with id specialRules"},
        {R"({"GenerationSystem": {"rules": [{"Object": {}}]}})",
         "GenerationSystem.rules[0]: The value with id 'Factory' doesn't exist"},
        {R"({"GenerationSystem": {"rules": [{"Factory": {}, "Object": {"Stage": 2.5}}]}})",
         "GenerationSystem.rules[0].Object.Stage: The node with id 'Stage' is 'ValueNode`1'"},
        {R"({"GenerationSystem": {"rules": [{"Factory": {}, "Object": {"ChipRule": {"Factory": 8,
            "Object": {"chipWeights": {"Items": [{"OriginId": "20", "Value": 1}]}}}}}]}})",
         "GenerationSystem.rules[0].Object.ChipRule.Object.chipWeights: Chip weights name origin -1, which is no chip"},
        {R"({"GenerationSystem": {"rules": [{"Factory": {}, "Object": {"ChipRule": {"Factory": 999}}}]}})",
         "GenerationSystem.rules[0].Object.ChipRule: no template has the origin id 999"},
        {R"({"DefaultZoneOffsetX": true})",
         "DefaultZoneOffsetX: The node with id 'DefaultZoneOffsetX' is 'ValueNode`1'"},
        {R"({"GridZoneSystem": {"Zones": [{"Factory": 3, "Object": {"IsTopBorderWide": 1}}]}})",
         "GridZoneSystem.Zones[0].Object.IsTopBorderWide: The node with id 'IsTopBorderWide'"},
        {R"({"GridZoneSystem": {"Zones": [{"Factory": 3, "Object": {"Rect": {"x": 0, "y": 0, "width": 7}}}]}})",
         "GridZoneSystem.Zones[0].Object.Rect: The value with id 'height' doesn't exist"},
        {R"({"GridSystem": {"width": "7"}})", "GridSystem.width: The node with id 'width' is 'ValueNode`1'"},
        {R"({"GridSystem": {"width": 70000, "height": 70000}})",
         "GridSystem.height: Level 'Level12': its 70000x70000 board has too many positions to index"},
        {R"({"GridSystem": {"SynchronizableRoots": {}}})",
         "GridSystem.SynchronizableRoots: [Dictionary: 'GridSystem']  Invalid object node with id SynchronizableRoots"},
        {R"({"GridSystem": {"SynchronizableRoots": [{"Factory": "1"}]}})",
         "GridSystem.SynchronizableRoots[0]: no template has the origin id -1"},
        {R"({"GridSystem": {"SynchronizableRoots": [{"Factory": 3}]}})",
         "GridSystem.SynchronizableRoots: The layout has a root of unknown origin"},
        {R"({"GridSystem": {"SynchronizableRoots": [{"Factory": 1, "Object": {"children": {"CellComponent_0": []}}}]}})",
         "GridSystem.SynchronizableRoots[0].Object.children.CellComponent_0: The node with id 'CellComponent_0' is "
         "'ListNode' but accessed as 'DictionaryNode'"},
        {R"({"GridSystem": {"SynchronizableRoots": [{"Factory": 1, "Object": {"children": {"CellComponent_0":
            {"gridPosition": {"x": 0, "y": "1"}}}}}]}})",
         "GridSystem.SynchronizableRoots[0].Object.children.CellComponent_0.gridPosition: The node with id 'y'"},
        {R"({"GridSystem": {"SynchronizableRoots": [{"Factory": 4, "Object": {"children": {"GeneratorComponent_0":
            {"specialRules": [0, "1"]}}}}]}})",
         "children.GeneratorComponent_0.specialRules: "},
        {R"({"GridSystem": {"SynchronizableRoots": [{"Factory": 1, "Object": {"children": {"CellComponent_0":
            {"gravityDir": 99}}}}]}})",
         "children.CellComponent_0.gravityDir: Unable to cast node 'gravityDir' holding 99 to the expected "
         "'Direction'"},
        {R"({"GridSystem": {"SynchronizableRoots": [{"Factory": 1, "Object": {"children": {"CellComponent_0":
            {"gravityDir": -1}}}}]}})",
         "children.CellComponent_0.gravityDir: Unable to cast node 'gravityDir' holding -1"},
        {R"({"GridSystem": {"SynchronizableRoots": [{"Factory": 1, "Object": {"children": {"CellComponent_0":
            {"gravityDir": "Up"}}}}]}})",
         "children.CellComponent_0.gravityDir: Unable to cast node 'gravityDir' of kind"},
        // Tag names are read by the tag container that the board reads them with.
        {R"({"GridSystem": {"SynchronizableRoots": [{"Factory": 4, "Object": {"children": {"GeneratorComponent_0":
            {"excludedChipTagSet": {"ChipTags": ["Red", "Mauve"]}}}}}]}})",
         "GridSystem.SynchronizableRoots[0].Object.children.GeneratorComponent_0.excludedChipTagSet: Can't deserialize "
         "ChipTagSet. Didn't find chip tag 'Mauve'."},
        {R"({"GridSystem": {"SynchronizableRoots": [{"Factory": 7, "Object": {"children": {"ChipWayout_0":
            {"acceptableChips": {"ChipTags": ["key"]}}}}}]}})",
         "children.ChipWayout_0.acceptableChips: Can't deserialize ChipTagSet. Didn't find chip tag 'key'."},
        {R"({"GenerationSystem": {"rules": [{"Factory": {}, "Object": {"ChipRule": {"Factory": 9,
            "Object": {"validationChipTag": "Lock"}}}}]}})",
         "GenerationSystem.rules[0].Object.ChipRule.Object.validationChipTag: Can't deserialize ChipTagSet. Didn't "
         "find chip tag 'Lock'."},
        {R"({"GenerationSystem": {"rules": [{"Factory": {}, "Object": {"ChipRule": {"Factory": 9,
            "Object": {"baseProbabilityCurve": {"keyframes": [{"time": 0.0}]}}}}}]}})",
         "GenerationSystem.rules[0].Object.ChipRule.Object.baseProbabilityCurve: "},
        {R"({"GenerationSystem": {"rules": [{"Factory": {}, "Object": {"ChipRule": {"Factory": 9,
            "Object": {"distanceProbabilityCurve": [1, 2]}}}}]}})",
         "GenerationSystem.rules[0].Object.ChipRule.Object.distanceProbabilityCurve: "},
        {R"({"PredefinedVariativeChipGenerationSystem": {"ChipsVariationCollection": [{"VariationId": 1}]}})",
         "PredefinedVariativeChipGenerationSystem.ChipsVariationCollection[0]: The value with id 'ChipWeights' "
         "doesn't exist"},
        {"[]", "must be an object, not a list"},
        {"null", "must be an object, not null"},
        {"// nothing but a remark", "Root node is null."},
        {R"({"GridSystem": [)", "_levelLayout: "},
    };
    for (const auto& [layout, problem] : cases) {
        SCOPED_TRACE(layout);
        // Kept in a variable so that the level is loaded before FileOfLast reads the counter;
        // inside one expression the order of the two calls would not be plain.
        const std::string said = Load(layout);
        // The message must start with the content file, and also name the asset's field and the
        // place inside the layout. For the first case these are "Test/Level1.asset.json: ",
        // "_levelLayout: " and the text from "GenerationSystem: " on. The parts are matched
        // separately, so a case may give just the end of a long path, as those that begin with
        // "children." do.
        EXPECT_THAT(said, testing::AllOf(testing::StartsWith(FileOfLast()), testing::HasSubstr("_levelLayout: "),
                                         testing::HasSubstr(problem)));
    }
}

TEST_F(LevelLayoutReaderTest, AFieldThatAPieceReadsIsCheckedByItsOwnReadingAndNothingElse) {
    // A piece of a kind that the game doesn't have, so the reader cannot pass this test with a
    // list of known field names.
    WriteContent("Test/Pieces/Counter.template.json",
                 R"({"components": [{"type": "SynchronizableRoot"}, {"type": "CounterPiece"}]})");
    // Written at the path where the other tests find the game's origins, so that in this test
    // "Factory": 1 in a layout leads to the Counter template.
    WriteContent("Board/Origins.asset.json", R"({"type": "LevelBuilderOriginsFactory", "id": "origins",
        "_originsDictionary": [[1, "Test/Pieces/Counter"]]})");
    const auto withCount = [](std::string_view count) {
        // The doubled braces are fmt's escape for a single one; only the innermost {} takes the
        // argument. The count goes in as raw JSON, so "3" gives {"count": 3}, a number, while the
        // text "three" must bring its own quotes to become a JSON string.
        return fmt::format(
            R"({{"GridSystem": {{"SynchronizableRoots": [{{"Factory": 1, "Object": {{"children": {{"Counter_0": {{"count": {}}}}}}}}}]}}}})",
            count);
    };
    EXPECT_EQ(Load(withCount("3")), "");
    // The path runs from the stage through the root's index and the child's key to the field,
    // which is what a designer needs to find the value in a layout with many roots.
    EXPECT_THAT(Load(withCount(R"("three")")),
                testing::HasSubstr("_levelLayout: the level's layout cannot be read: GridSystem.SynchronizableRoots[0]."
                                   "Object.children.Counter_0.count: The node with id 'count' is 'ValueNode`1'"));
}

TEST_F(LevelLayoutReaderTest, AMissingKeyKeepsWhatTheSceneGaveItsStageAndAKeyThatNoStageReadsIsLeftAlone) {
    EXPECT_EQ(Load(""), "");
    // Three omissions in one layout that must all be accepted: GridSystem has a width but no
    // height, Notes belongs to no stage and isn't even an object, and the rule has a Factory
    // without an Object.
    EXPECT_EQ(Load(R"({"GridSystem": {"width": 1}, "Notes": 5, "GenerationSystem": {"rules": [{"Factory": {}}]}})"),
              "");
    // Read works on the bare text, with no level asset around it, and the tree that it returns
    // gives the height back as the number 2.
    const auto layout = LevelLayoutReader::Read(R"({"GridSystem": {"height": 2}})");
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->GetDictionary("GridSystem")->GetInt("height"), 2);
    EXPECT_EQ(LevelLayoutReader::Read(""), nullptr);
}

TEST_F(LevelLayoutReaderTest, ThePiecesOfABoardMustBeTemplatesOfTheirKindThatReadWhatTheLayoutGivesThem) {
    // Starts from a real level, so each problem below is the result of a single edit to a layout
    // that is otherwise complete.
    const std::string shipped = Assets::Load<Level>("Levels/00-Kitchen")->LevelLayout();
    const auto origins = Assets::Load<LevelBuilderOriginsFactory>("Board/Origins");
    const auto problemOf = [&](std::string_view from, std::string_view to) -> std::string {
        // Guards the edits: if the level is changed and the text to replace is gone, the
        // replacement would do nothing, and this says so instead of leaving a puzzling mismatch.
        EXPECT_NE(shipped.find(from), std::string::npos) << "the first level no longer holds " << from;
        try {
            // Calls the check directly, without loading a level, so the messages begin at the
            // layout's own path and have no file name or "_levelLayout: " in front. Here the error
            // to catch is a FormatError, not the ContentError that Load catches.
            LevelLayoutReader::CheckPieces(*LevelLayoutReader::Read(Strings::Replace(shipped, from, to)), *origins);
            return "";
        } catch (const FormatError& error) {
            return error.what();
        }
    };
    // Replaces the text with itself: the shipped layout must pass unedited, or the failures below
    // would prove nothing about their edits.
    EXPECT_EQ(problemOf(R"("width":7)", R"("width":7)"), "");
    // A width of 0 leaves 0 cells whatever the height is, so the complaint is about the whole
    // GridSystem and not about one field.
    EXPECT_THAT(problemOf(R"("width":7)", R"("width":0)"), testing::HasSubstr("GridSystem: the board has no cells"));
    // The comma in the search text keeps it to origin 1; without it, origins such as 10 or 12
    // would match too.
    EXPECT_THAT(problemOf(R"({"Factory":1,)", R"({"Factory":999,)"),
                testing::HasSubstr("GridSystem.SynchronizableRoots[0].Factory: a cell is of origin 999"));
    // The origin is still right, but the layout now gives data to a child key that the cell's
    // template doesn't answer to.
    EXPECT_THAT(problemOf(R"("CellComponent_0")", R"("CellComponent_7")"),
                testing::HasSubstr("GridSystem.SynchronizableRoots[0].Object.children.CellComponent_7: "));
    // Origin 1 does exist, as the cell edited above shows, but it is no chip. The check must
    // therefore look at the kind of template and not just at whether the id is known.
    EXPECT_THAT(problemOf(R"({"OriginId":20,)", R"({"OriginId":1,)"),
                testing::HasSubstr("chipWeights.Items[0].OriginId: a chip to generate is of origin 1"));
    // Takes away the warnings logged so far; the test makes no claim about them.
    TakeWarnings();
}

}
}
