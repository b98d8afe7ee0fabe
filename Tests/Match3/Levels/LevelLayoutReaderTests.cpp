#include "Engine/Content/ContentFiles.h"
#include "Engine/Strings/Strings.h"
#include "Match3/Levels/Level.h"
#include "Match3/Levels/LevelBuilderOriginsFactory.h"
#include "Match3/Levels/LevelLayoutReader.h"
#include "Tests/Match3/Levels/LevelText.h"
#include "Tests/Support/EngineTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

/// Levels written as content, as the build step writes them: the layout is a JSON text inside the asset.
class LevelLayoutReaderTest : public EngineTest {
protected:
    /// What loading a level of this layout says: nothing if it loads.
    std::string Load(std::string_view layout) {
        const std::string path = fmt::format("Test/Level{}", ++_levelCount);
        WriteContent(path + ".asset.json", LevelText(path, layout));
        try {
            Assets::Load<Level>(path);
            return "";
        } catch (const ContentError& error) {
            return error.what();
        }
    }

    std::string FileOfLast() const { return fmt::format("Test/Level{}.asset.json: ", _levelCount); }

private:
    int _levelCount = 0;
};

TEST_F(LevelLayoutReaderTest, ALevelWhoseLayoutHasAValueThatNoStageCanReadIsNotLoadedAndTheFieldIsNamed) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"GenerationSystem": 5})", "GenerationSystem: must be an object, not a whole number"},
        {R"({"GenerationSystem": {"iterationsCount": "x"}})",
         "GenerationSystem.iterationsCount: must be a whole number, not a text"},
        {R"({"GenerationSystem": {"specialRules": 5}})", "GenerationSystem.specialRules: must be a list"},
        {R"({"GenerationSystem": {"rules": [{"Object": {}}]}})", R"(GenerationSystem.rules[0]: "Factory" is missing)"},
        {R"({"GenerationSystem": {"rules": [{"Factory": {}, "Object": {"Stage": 2.5}}]}})",
         "GenerationSystem.rules[0].Object.Stage: must be a whole number, not a number with a fraction"},
        {R"({"GenerationSystem": {"rules": [{"Factory": {}, "Object": {"ChipRule": {"Factory": 8,
            "Object": {"chipWeights": {"Items": [{"OriginId": "20", "Value": 1}]}}}}}]}})",
         "GenerationSystem.rules[0].Object.ChipRule.Object.chipWeights.Items[0].OriginId: must be a whole number"},
        {R"({"DefaultZoneOffsetX": true})", "DefaultZoneOffsetX: must be a whole number, not true or false"},
        {R"({"GridZoneSystem": {"Zones": [{"Factory": 3, "Object": {"IsTopBorderWide": 1}}]}})",
         "GridZoneSystem.Zones[0].Object.IsTopBorderWide: must be true or false"},
        {R"({"GridSystem": {"width": "7"}})", "GridSystem.width: must be a whole number, not a text"},
        {R"({"GridSystem": {"SynchronizableRoots": {}}})",
         "GridSystem.SynchronizableRoots: must be a list, not an object"},
        {R"({"GridSystem": {"SynchronizableRoots": [{"Factory": "1"}]}})",
         "GridSystem.SynchronizableRoots[0].Factory: must be a whole number, not a text"},
        {R"({"GridSystem": {"SynchronizableRoots": [{"Factory": 1, "Object": {"children": {"CellComponent_0": []}}}]}})",
         "GridSystem.SynchronizableRoots[0].Object.children.CellComponent_0: must be an object, not a list"},
        {R"({"GridSystem": {"SynchronizableRoots": [{"Factory": 1, "Object": {"children": {"CellComponent_0":
            {"gridPosition": {"x": 0, "y": "1"}}}}}]}})",
         "GridSystem.SynchronizableRoots[0].Object.children.CellComponent_0.gridPosition.y: must be a whole number"},
        {R"({"GridSystem": {"SynchronizableRoots": [{"Factory": 3, "Object": {"children": {"GeneratorComponent_1":
            {"specialRules": [0, "1"]}}}}]}})",
         "children.GeneratorComponent_1.specialRules[1]: must be a whole number, not a text"},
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
        {R"({"GenerationSystem": {"rules": [{"Factory": {}, "Object": {"ChipRule": {"Factory": 9,
            "Object": {"baseProbabilityCurve": {"keyframes": [{"time": 0.0}]}}}}}]}})",
         "GenerationSystem.rules[0].Object.ChipRule.Object.baseProbabilityCurve: "},
        {R"({"GenerationSystem": {"rules": [{"Factory": {}, "Object": {"ChipRule": {"Factory": 9,
            "Object": {"distanceProbabilityCurve": [1, 2]}}}}]}})",
         "GenerationSystem.rules[0].Object.ChipRule.Object.distanceProbabilityCurve: "},
        {R"({"GridZoneSystem": {"Zones": [{"Factory": 3, "Object": {"Rect": {"x": 0, "y": 0, "width": 7}}}]}})",
         R"(GridZoneSystem.Zones[0].Object.Rect: "height" is missing)"},
        {R"({"PredefinedVariativeChipGenerationSystem": {"ChipsVariationCollection": [{"VariationId": 1}]}})",
         R"(PredefinedVariativeChipGenerationSystem.ChipsVariationCollection[0]: "ChipWeights" is missing)"},
        {"[]", "must be an object, not a list"},
        {"null", "must be an object, not null"},
        {"// nothing but a remark", "Root node is null."},
        {R"({"GridSystem": [)", "_levelLayout: "},
    };
    for (const auto& [layout, problem] : cases) {
        SCOPED_TRACE(layout);
        const std::string said = Load(layout);
        EXPECT_THAT(said, testing::AllOf(testing::StartsWith(FileOfLast()), testing::HasSubstr("_levelLayout: "),
                                         testing::HasSubstr(problem)));
    }
}

TEST_F(LevelLayoutReaderTest, AMissingKeyKeepsWhatTheSceneGaveItsStageAndAKeyThatNoStageReadsIsLeftAlone) {
    EXPECT_EQ(Load(""), "");
    EXPECT_EQ(Load(R"({"GridSystem": {"width": 1}, "Notes": 5, "GenerationSystem": {"rules": [{"Factory": {}}]}})"),
              "");
    const auto layout = LevelLayoutReader::Read(R"({"GridSystem": {"height": 2}})");
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->GetDictionary("GridSystem")->GetInt("height"), 2);
    EXPECT_EQ(LevelLayoutReader::Read(""), nullptr);
}

TEST_F(LevelLayoutReaderTest, ThePiecesOfABoardMustBeTemplatesOfTheirKindThatReadWhatTheLayoutGivesThem) {
    const std::string shipped = Assets::Load<Level>("Levels/00-Kitchen")->LevelLayout();
    const auto origins = Assets::Load<LevelBuilderOriginsFactory>("Board/Origins");
    const auto problemOf = [&](std::string_view from, std::string_view to) -> std::string {
        EXPECT_NE(shipped.find(from), std::string::npos) << "the first level no longer holds " << from;
        try {
            LevelLayoutReader::CheckPieces(*LevelLayoutReader::Read(Strings::Replace(shipped, from, to)), *origins);
            return "";
        } catch (const FormatError& error) {
            return error.what();
        }
    };
    EXPECT_EQ(problemOf(R"("width":7)", R"("width":7)"), "");
    EXPECT_THAT(problemOf(R"("width":7)", R"("width":0)"), testing::HasSubstr("GridSystem: the board has no cells"));
    EXPECT_THAT(problemOf(R"({"Factory":1,)", R"({"Factory":999,)"),
                testing::HasSubstr("GridSystem.SynchronizableRoots[0].Factory: a cell is of origin 999"));
    EXPECT_THAT(problemOf(R"("CellComponent_0")", R"("CellComponent_7")"),
                testing::HasSubstr("GridSystem.SynchronizableRoots[0].Object.children.CellComponent_7: "));
    EXPECT_THAT(problemOf(R"({"OriginId":20,)", R"({"OriginId":1,)"),
                testing::HasSubstr("chipWeights.Items[0].OriginId: a chip to generate is of origin 1"));
    TakeWarnings();
}

}
}
