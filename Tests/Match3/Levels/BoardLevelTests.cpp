/*
 * Builds small boards through the grid's own stages and checks what ends up on them. Helper
 * functions write a layout as JSON text, WriteLevel wraps it in a level asset, and Open binds the
 * services, makes that level current and instantiates an inactive scene around a LevelBuilder. The
 * cells and chips reach the grid when a test activates that scene. Bad boards surface in two ways:
 * misplaced roots end as logged errors and an unloaded level, while unreadable layouts already
 * throw as the level asset loads.
 */
#include "Core/Debug/DebugStatesSystem.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/General/ICustomRandom.h"
#include "Core/Synchronization/JsonNodeSerializer.h"
#include "Match3/Grid/GridZoneSystem.h"
#include "Match3/Grid/Match3CameraAligner.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Match3/Levels/LevelBuilder.h"
#include "Match3/Levels/LevelBuilderOriginsFactory.h"
#include "Match3/Levels/LevelResourcesPreloader.h"
#include "Match3/StartSequence/LevelStartNotifier.h"
#include "Tests/Match3/BoardFixture.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

// Hands the builder whichever level the fixture last stored in info, which stays null until Open
// fills it.
class OneLevel final : public Object, public ICurrentLevelInfoProvider {
public:
    std::shared_ptr<CurrentLevelInfo> GetCurrentLevelInfo() const override { return info; }
    LevelReference CurrentLevelReference() const override { return {}; }

    std::shared_ptr<CurrentLevelInfo> info;
};

// Doubled braces are fmt's escape for a literal brace, so only the two single pairs take numbers.
// Factory 1 must stay the cell's origin in the fixture's _originsDictionary.
std::string Cell(int x, int y) {
    return fmt::format(
        R"({{"Factory": 1, "Object": {{"children": {{"CellComponent_0": {{"gridPosition": {{"x": {}, "y": {}}}}}}}}}}})",
        x, y);
}

// The origin picks the template: 20 is Red and 21 is Yellow in the fixture's dictionary. The
// layout must also hold a Cell at the same x and y, or the board does not build.
std::string Chip(int origin, int x, int y) {
    return fmt::format(
        R"({{"Factory": {}, "Object": {{"children": {{"ChipComponent_0": {{"cellGridPosition": {{"x": {}, "y": {}}}}}}}}}}})",
        origin, x, y);
}

std::string LayoutOf(const std::vector<std::string>& roots, Vector2Int size = {2, 2}) {
    return fmt::format(
        R"({{"GridZoneSystem": {{"Zones": []}}, "GridSystem": {{"width": {}, "height": {}, "SynchronizableRoots": [{}]}}}})",
        size.x, size.y, fmt::join(roots, ", "));
}

/// The board's own stages, reading a level through the builder from pieces that a layout places by origin.
class BoardLevelTest : public BoardTest {
protected:
    // The origin numbers in _originsDictionary have to agree with those that Cell and Chip write
    // into a layout.
    BoardLevelTest() {
        WriteContent("Test/Pieces/Cell.template.json",
                     R"({"template": "Test/Cell", "components": [{"type": "SynchronizableRoot"}]})");
        for (const char* chip : {"Red", "Yellow"}) {
            WriteContent(
                fmt::format("Test/Pieces/{}.template.json", chip),
                fmt::format(R"({{"template": "Test/Chips/{}", "components": [{{"type": "SynchronizableRoot"}}]}})",
                            chip));
        }
        WriteContent("Test/BoardOrigins.asset.json",
                     R"({"type": "LevelBuilderOriginsFactory", "id": "test.board-origins",
            "_originsDictionary": [[1, "Test/Pieces/Cell"], [20, "Test/Pieces/Red"], [21, "Test/Pieces/Yellow"]]})");
    }

    /// The scene of a level with this layout, initialised but not yet enabled.
    Ref<LevelBuilder> Open(const std::string& layout) {
        // What the pieces ask for, but building them does not use.
        Bind(Ref<DebugStatesSystem>());
        Bind(Ref<MatchSystem>());
        Bind<ICustomRandom>(Ref<ICustomRandom>(), "Random");
        Bind(Spawn(R"({"active": false, "components": [{"type": "LevelResourcesPreloader"}]})")
                 ->GetComponent<LevelResourcesPreloader>());
        Bind(Spawn(R"({"active": false, "components": [{"type": "LevelStartNotifier"}]})")
                 ->GetComponent<LevelStartNotifier>());
        Bind(Spawn(R"({"active": false, "components": [{"type": "Match3CameraAligner"}]})")
                 ->GetComponent<Match3CameraAligner>());
        Bind<IGoalsSystem>(goals);
        Bind(Assets::Load<LevelBuilderOriginsFactory>("Test/BoardOrigins"));
        Bind(std::make_shared<JsonNodeSerializer>());
        Bind<ICurrentLevelInfoProvider>(Ref<ICurrentLevelInfoProvider>(_currentLevel));
        BindSceneComponents<GameControlsSystem, FieldStabilizationSystem, ImpactSystem, GridSystem, GridZoneSystem,
                            LevelBuilder>();
        Instantiate(R"({"components": [{"type": "GameControlsSystem"},
            {"type": "FieldStabilizationSystem", "_gameMode": "Controls/Modes#BoardAtRest"}, {"type": "ImpactSystem"}]})");

        // Loading already runs the grid's check of the layout, so an unreadable one throws here.
        // The current level must be set before the scene below is instantiated, because the
        // builder reads it while initialising.
        _level = Assets::Load<Level>(WriteLevel(layout));
        _currentLevel->info = std::make_shared<CurrentLevelInfo>("Pack_0", 0, _level, nullptr);

        const Ref<LevelBuilder> builder = Instantiate<LevelBuilder>(R"({"active": false, "components": [
            {"type": "LevelBuilder"}], "children": [{"name": "Level", "components": [{"type": "LevelRoot"}], "children": [
             {"name": "Grid", "components": [{"type": "GridSystem", "_cellWidth": 1, "_cellHeight": 1},
                                              {"type": "GridZoneSystem"}]}]}]})");
        // The scene is still inactive at this point, so the search has to include inactive objects
        // to find the grid.
        grid = builder->GetComponentInChildren<GridSystem>(Inactive::Include);
        return builder;
    }

    /// The path of a new level of this layout.
    std::string WriteLevel(const std::string& layout) {
        // The count is raised before use, so a fixture's first level is Test/BoardLevel1 and each
        // later one gets a path of its own.
        const std::string path = fmt::format("Test/BoardLevel{}", ++_count);
        WriteContent(path + ".asset.json",
                     fmt::format(R"({{"type": "Level", "id": "{}", "_levelLayout": "{}"}})", path, Escaped(layout)));
        return path;
    }

    // The layout is JSON stored inside a JSON string, so its quotes need a backslash. Nothing else
    // is escaped: the text must hold no backslashes or line breaks, which is true of what
    // LayoutOf, Cell and Chip produce here.
    static std::string Escaped(const std::string& text) {
        std::string escaped;
        for (const char letter : text) {
            escaped += letter == '"' ? std::string("\\\"") : std::string(1, letter);
        }
        return escaped;
    }

    std::shared_ptr<OneLevel> _currentLevel = std::make_shared<OneLevel>();
    std::shared_ptr<Level> _level;
    int _count = 0;
};

TEST_F(BoardLevelTest, TheBoardsStagesBuildASmallLevelFromItsLayout) {
    const Ref<LevelBuilder> builder =
        Open(LayoutOf({Cell(0, 0), Cell(1, 0), Cell(0, 1), Chip(20, 0, 0), Chip(21, 1, 0), Chip(20, 0, 1)}));
    // The cells join the board only once the whole layout has been read.
    EXPECT_EQ(grid->CellsCount(), 0);
    builder->GetGameObject()->SetActive(true);
    ASSERT_TRUE(builder->IsLevelLoaded());
    EXPECT_EQ(grid->CellsCount(), 3);
    // Rows run from the highest y down. "R#" is y 1, with the red chip at (0, 1) and no cell at
    // (1, 1); "RY" is y 0, with origin 20 at x 0 and origin 21 at x 1.
    EXPECT_THAT(Picture(), testing::ElementsAre("R#", "RY"));
    EXPECT_EQ(CellAt(0, 0)->Chip()->Cell(), CellAt(0, 0));
}

TEST_F(BoardLevelTest, ABoardThatTheLayoutCannotMakeIsReportedAndNeverLoaded) {
    // The first position lies inside the 2x2 board but has no cell, the second has an x beyond the
    // last column, 1, and the third is taken twice.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{Cell(0, 0), Chip(20, 1, 1)}, "no free cell at (1, 1)"},
        {{Cell(0, 0), Cell(5, 0)}, "Cell (5, 0) is outside the 2x2 board"},
        {{Cell(0, 0), Cell(0, 0)}, "There are two cells at (0, 0)"},
    };
    for (const auto& [roots, expected] : cases) {
        SCOPED_TRACE(expected);
        const Ref<LevelBuilder> builder = Open(LayoutOf(roots));
        builder->GetGameObject()->SetActive(true);
        EXPECT_FALSE(builder->IsLevelLoaded());
        const auto errors = TakeErrors();
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(expected)));
        EXPECT_THAT(errors, testing::Contains(fmt::format("Error while building level '{}'", _level->Name())));
        TakeWarnings();
        // Open binds every service afresh, so each round has to end by disposing the context it
        // filled.
        DisposeContext();
    }
}

// Both sizes pass the largest 32-bit signed integer, 2147483647: 65536 x 40000 is 2621440000, and
// 46341 x 46341 is 2147488281. The second is the smallest square that does, since 46340 x 46340 is
// 2147395600. In the last case, origin 9 is not among the fixture's 1, 20 and 21.
TEST_F(BoardLevelTest, ALayoutThatTheStagesCannotReadIsRefusedAsItsLevelLoadsNamingTheField) {
    // The grid's own reading refuses these, run on the level's layout as it loads, so no cell is ever placed.
    const std::pair<std::string, std::string> cases[] = {
        {LayoutOf({Cell(65535, 39999)}, {65536, 40000}),
         "GridSystem.height: Level 'BoardLevel1': its 65536x40000 board has too many positions to index"},
        {LayoutOf({Cell(46340, 46340)}, {46341, 46341}),
         "GridSystem.height: Level 'BoardLevel2': its 46341x46341 board has too many positions to index"},
        {LayoutOf({Cell(0, 0), Chip(9, 0, 0)}),
         "GridSystem.SynchronizableRoots: The layout has a root of unknown origin"},
    };
    for (const auto& [layout, expected] : cases) {
        SCOPED_TRACE(expected);
        // The expected texts name BoardLevel1 and BoardLevel2, so the cases must keep their order
        // and WriteLevel must run once for each.
        const std::string path = WriteLevel(layout);
        EXPECT_THAT([&] { Assets::Load<Level>(path); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(
                        testing::StartsWith(path + ".asset.json: "),
                        testing::HasSubstr("_levelLayout: the level's layout cannot be read: " + expected))));
        TakeWarnings();
    }
}

}
}
