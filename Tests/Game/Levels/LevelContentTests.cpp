/*
 * Checks the shipped levels against what the rest of the game expects of them: tutorial cells,
 * room parts, goal sizes and the board that is really built. The layouts are read straight from
 * their documents into a map from cell to chip tags, which the tutorial, goal and board tests
 * share. The fixture's tests index levels, rooms and tutorials by the same position in the main
 * pack. The last test instead plays each level through the playtest interpreter and compares its
 * answer with the layout. Tests that depend on a scene tutorial or on furnished rooms skip
 * themselves while that content is absent.
 */
#include "Engine/Content/ContentDocument.h"
#include "Game/Rooms/RoomController.h"
#include "Game/Rooms/RoomData.h"
#include "Game/Tutorial/TutorialController.h"
#include "Match3/Chip/ChipTagsComponent.h"
#include "Match3/ChipTags/ChipTag.h"
#include "Match3/Levels/Level.h"
#include "Match3/Levels/LevelBuilderOriginsFactory.h"
#include "Match3/Levels/LevelPack.h"
#include "Match3/Requirements/ChipCleanupRequirement.h"
#include "Match3/Requirements/MovesRequirement.h"
#include "Tests/Support/EngineTest.h"
#include "Tools/Playtest/Interpreter.h"

#include <fmt/format.h>

#include <fstream>

namespace Kestrane::Tests {
namespace {

using Game::Runtime::LevelCellsPositions;
using Game::Runtime::RoomController;
using Game::Runtime::RoomData;
using Game::Runtime::TutorialController;

/// The first object of that type anywhere in a content file.
std::optional<ContentValue> FindComponent(const ContentValue& value, std::string_view type) {
    // Searches depth first and tests an object before its members, so an outer match wins over one
    // nested inside it. The whole object is returned, which lets callers read its other fields;
    // plain values fall through to nullopt.
    if (value.IsObject()) {
        if (const auto found = value.Find("type"); found && found->IsString() && found->AsText() == type) {
            return value;
        }
        for (const auto& [key, member] : value.Members()) {
            if (auto found = FindComponent(member, type)) {
                return found;
            }
        }
    } else if (value.IsArray()) {
        for (const ContentValue& item : value.Items()) {
            if (auto found = FindComponent(item, type)) {
                return found;
            }
        }
    }
    return std::nullopt;
}

using StartingChips = std::map<std::pair<int, int>, std::vector<ChipTagPtr>>;

/// The tags of the chips that a level's layout puts in each cell, the outermost first.
StartingChips StartingChipsOf(const Level& level) {
    const auto origins = Assets::Load<LevelBuilderOriginsFactory>("Board/Origins");
    const auto& layout = level.LayoutDocument();
    StartingChips cells;
    for (const NodePtr& element : *layout->GetDictionary("GridSystem")->GetList("SynchronizableRoots")) {
        const auto& placed = NodeAs<DictionaryNode>(element);
        // The layout stores where a chip lies but not its tags; those come from the origin object
        // that the element's factory id names.
        const Ref<GameObject> origin =
            origins->TryGetOrigin(LevelBuilderOriginsFactory::ReadOriginId(placed.GetNode("Factory")));
        // The kind of each child is told from the start of its key, and children of other kinds
        // are passed over.
        for (const auto& [key, fields] : *placed.GetDictionary("Object")->GetDictionary("children")) {
            const auto& object = NodeAs<DictionaryNode>(fields);
            if (key.starts_with("CellComponent")) {
                const auto position = object.GetDictionary("gridPosition");
                // Indexing the map is enough to create the entry, so a cell without chips is still
                // known as a cell. It leaves an existing entry alone, so it does not matter
                // whether the cell or its chip is met first.
                cells[{position->GetInt("x"), position->GetInt("y")}];
            } else if (key.starts_with("ChipComponent")) {
                const auto position = object.GetDictionary("cellGridPosition");
                const Ref<ChipTagsComponent> tags = origin->GetComponent<ChipTagsComponent>();
                const ChipTagSet& own = tags->OwnTags();
                // One entry is added per chip even when it has no tag of its own, as null, so the
                // size of the list is the number of chips in the cell. Readers have to test for
                // null.
                cells[{position->GetInt("x"), position->GetInt("y")}].push_back(own.IsEmpty() ? nullptr : *own.begin());
            }
        }
    }
    return cells;
}

/// The game's levels in the order they are played, and what the scenes of the game expect of them.
class GameLevelContentTest : public EngineTest {
protected:
    GameLevelContentTest() {
        // The order of the pack is kept, so levels[0] is the first level played and an index here
        // can be matched with tutorials and rooms.
        for (const LevelReference& reference : Assets::Load<LevelPack>("Levels/Packs#Main")->Levels()) {
            levels.push_back(Assets::Load<Level>(reference.Key()));
        }
    }

    /// The tutorial of the match-3 scene, if it has one yet.
    static std::optional<ContentValue> SceneTutorial() {
        if (!Assets::Exists("Scenes/Match3")) {
            return std::nullopt;
        }
        return FindComponent(ContentDocument::Open("Scenes/Match3.scene.json").Root(), "TutorialController");
    }

    /// Where each of the first three levels teaches its move: the scene's settings over the tutorial's own.
    static std::vector<LevelCellsPositions> TutorialCells(const ContentValue& scene) {
        const Ref<GameObject> object = GameObject::Create("Tutorial");
        object->SetActive(false);
        const Ref<TutorialController> tutorial = object->AddComponent<TutorialController>();
        std::vector<LevelCellsPositions> cells;
        for (int level = 0; level < 3; ++level) {
            // The same name, such as CellsForTutorialOnLevel_0, finds both the field of the
            // component and the key in the scene, so renaming the field means changing the scene
            // too.
            const std::string field = fmt::format("CellsForTutorialOnLevel_{}", level);
            // A copy of the component's default, which stands when the scene has no such key. The
            // scene's values are read into the copy, so the component keeps its own.
            auto positions = BindField(*tutorial, field)->Get().As<LevelCellsPositions>();
            if (const auto set = scene.Find(field)) {
                set->ReadFields(&positions, TypeOf<LevelCellsPositions>());
            }
            cells.push_back(positions);
        }
        return cells;
    }

    // The parent of the colour tags: a chip counts as coloured when its tag is a child of this
    // one.
    ChipTagPtr color = Assets::Load<ChipTag>("Board/Tags#Color");
    std::vector<std::shared_ptr<Level>> levels;
};

TEST_F(GameLevelContentTest, EachTutorialStartsOnTwoNeighbouringChipsOfOneColour) {
    // TutorialCells returns three entries, and each of them is used below as an index into the
    // levels.
    ASSERT_GE(levels.size(), 3U);
    const std::optional<ContentValue> scene = SceneTutorial();
    if (!scene) {
        GTEST_SKIP() << "the match-3 scene has no tutorial yet";
    }
    const std::vector<LevelCellsPositions> tutorials = TutorialCells(*scene);
    for (std::size_t level = 0; level < tutorials.size(); ++level) {
        const LevelCellsPositions& tutorial = tutorials[level];
        SCOPED_TRACE(fmt::format("level {}: {},{} and {},{}", level, tutorial.firstCell.x, tutorial.firstCell.y,
                                 tutorial.secondCell.x, tutorial.secondCell.y));
        // The larger of the two distances must be 1, so diagonal neighbours pass: (2,3) and (3,4)
        // are 1 and 1 apart. The same cell twice gives 0, and (2,3) with (4,3) gives 2; both fail.
        const Vector2Int apart = glm::abs(tutorial.firstCell - tutorial.secondCell);
        EXPECT_EQ(std::max(apart.x, apart.y), 1) << "the two cells are no neighbours";

        const auto cells = StartingChipsOf(*levels[level]);
        std::vector<ChipTagPtr> chips;
        for (const Vector2Int& position : {tutorial.firstCell, tutorial.secondCell}) {
            const auto cell = cells.find({position.x, position.y});
            ASSERT_NE(cell, cells.end()) << "no cell at " << position.x << "," << position.y;
            ASSERT_EQ(cell->second.size(), 1U) << "a cell that does not hold exactly one plain chip";
            chips.push_back(cell->second.front());
        }
        // Only the first chip is tested for a colour, because the next check requires the second
        // to have the same tag.
        ASSERT_TRUE(chips[0] && chips[0]->IsChildOf(color)) << "the first chip has no colour";
        EXPECT_EQ(chips[0], chips[1]) << chips[0]->Name() << " beside " << (chips[1] ? chips[1]->Name() : "nothing");
    }
}

TEST_F(GameLevelContentTest, EachGoalOfALevelHasAPartOfItsRoom) {
    const auto rooms = FindComponent(ContentDocument::Open("Scenes/Global.scene.json").Root(), "RoomManagerNew");
    ASSERT_TRUE(rooms) << "the rooms' manager is not in the global scene";
    std::map<std::string, std::string> roomData;
    // Each entry of the map is a two-item array: the room's id, then the key of its data asset.
    for (const ContentValue& pair : (*rooms)["_roomDataMap"].Items()) {
        roomData.emplace(pair.Items().at(0).AsText(), pair.Items().at(1).AsText());
    }
    const std::vector<ContentValue> roomIds = (*rooms)["_rooms"].Items();
    // Rooms are matched with levels by position, so equal counts also keep the index into the
    // templates below in range.
    ASSERT_EQ(roomIds.size(), levels.size()) << "a room for each level";

    std::vector<std::string> templates;
    for (const ContentValue& id : roomIds) {
        ASSERT_TRUE(roomData.contains(std::string(id.AsText()))) << id.AsText() << " has no room data";
        templates.push_back(Assets::Load<RoomData>(roomData.at(std::string(id.AsText())))->RoomPrefabRef().Key());
    }
    // Skips only while not a single template exists. Once one room is furnished, the loop below
    // demands the template of every level.
    if (std::ranges::none_of(templates, [](const std::string& path) { return Assets::Exists(path); })) {
        GTEST_SKIP() << "the rooms have not been furnished yet";
    }
    for (std::size_t level = 0; level < levels.size(); ++level) {
        SCOPED_TRACE(levels[level]->Name());
        ASSERT_TRUE(Assets::Exists(templates[level])) << templates[level] << " is missing";
        const Ref<RoomController> room = Assets::Load<GameObject>(templates[level])->GetComponent<RoomController>();
        ASSERT_TRUE(room) << templates[level] << " has no room controller";
        // Spare parts are allowed, missing ones are not: a level with three goals needs a room of
        // at least three.
        EXPECT_GE(room->EnvironmentCount(), std::ssize(levels[level]->Goals())) << "goals without a part to repair";
    }
}

TEST_F(GameLevelContentTest, FromTheFifthLevelOnChainsOfTwoAloneCannotWin) {
    const auto tag = [](std::string_view name) { return Assets::Load<ChipTag>(fmt::format("Board/Tags#{}", name)); };
    // Indices count from zero, so 4 is the fifth level.
    for (std::size_t level = 4; level < levels.size(); ++level) {
        SCOPED_TRACE(levels[level]->Name());
        const auto* moves = dynamic_cast<const MovesLimitationBase*>(levels[level]->Limitations().at(0).get());
        ASSERT_TRUE(moves) << "the first limit is not the moves";
        // Sums the chips that the goals ask for by colour. Cleanup requirements are left out, as
        // are goals whose tag is not a child of the colour tag.
        int colors = 0;
        for (const auto& goal : levels[level]->Goals()) {
            const auto* chips = dynamic_cast<const ChipRequirement*>(goal.get());
            if (chips && !dynamic_cast<const ChipCleanupRequirement*>(goal.get()) &&
                chips->RequiredChipTag()->IsChildOf(color)) {
                colors += chips->RequiredCount();
            }
        }
        // A chain of two hits two chips and is too short to leave a bomb or a plus, so only the specials that are
        // laid out from the start can widen it: a bomb by its eight neighbours, a plus by its row and column.
        int most = 2 * moves->RequiredCount();
        const auto& layout = levels[level]->LayoutDocument();
        const int width = layout->GetDictionary("GridSystem")->GetInt("width");
        const int height = layout->GetDictionary("GridSystem")->GetInt("height");
        // Goes through every chip of every cell, so specials stacked in one cell each add their
        // share.
        for (const auto& [at, chips] : StartingChipsOf(*levels[level])) {
            for (const ChipTagPtr& chip : chips) {
                // A plus reaches the rest of its row and column, width - 1 and height - 1 cells:
                // 13 on a board of 7 by 8. Neither special is reduced near an edge, so the bound
                // errs on the high side.
                most += chip == tag("Bomb") ? 8 : chip == tag("Plus") ? width + height - 2 : 0;
            }
        }
        // Equality is not enough: with 20 moves and one bomb the bound is 48, so the goals must
        // ask for at least 49.
        EXPECT_GT(colors, most) << "chips of the goals' colours, against the most that chains of two can hit";
    }
}

TEST(BoardPlaythrough, EveryLevelBuildsTheBoardThatItsLayoutDraws) {
    // The count starts at 1 to let the first pass in, and each pass then sets it to the real
    // length of the pack.
    for (int level = 0, count = 1; level < count; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        // Every room open, and no tutorial in the way.
        const TemporaryFolder data;
        // The stream is a temporary that closes at the end of this statement, so the preferences
        // are on disk before the interpreter starts. The folder is declared first and therefore
        // outlives the interpreter.
        std::ofstream(data.Path() / "preferences.json") << R"({"LevelAmountDone": 99, "LastTutorialCompleted": 3})";
        Playtest::Interpreter interpreter(Playtest::SessionSettings{.dataFolder = data.Path().string()});
        ASSERT_EQ(interpreter.Execute(fmt::format("enter {}", level)), R"({"ok":true})");
        const std::string answer = interpreter.Execute("state");
        const ContentDocument state("state", answer);
        const auto pack = Assets::Load<LevelPack>("Levels/Packs#Main");
        count = std::ssize(pack->Levels());
        const StartingChips laidOut = StartingChipsOf(*Assets::Load<Level>(pack->Levels()[level].Key()));

        const ContentValue board = state.Root()["level"];
        EXPECT_EQ(board["index"].AsInteger(0, count), level);
        std::set<std::pair<int, int>> cells;
        for (const ContentValue& cell : board["cells"].Items()) {
            const std::pair<int, int> at(static_cast<int>(cell["x"].AsInteger(0, 99)),
                                         static_cast<int>(cell["y"].AsInteger(0, 99)));
            cells.insert(at);
            const auto chips = laidOut.find(at);
            // A plain colour chip is where the layout put it; holders and placeholders show other things.
            if (chips != laidOut.end() && chips->second.size() == 1 && chips->second.front() &&
                chips->second.front()->IsChildOf(Assets::Load<ChipTag>("Board/Tags#Color"))) {
                // A missing colour is turned into "nothing", so an empty or uncoloured cell fails
                // with a readable message.
                EXPECT_EQ(cell["color"].IsString() ? std::string(cell["color"].AsText()) : "nothing",
                          chips->second.front()->Name())
                    << "at " << at.first << "," << at.second;
            }
        }
        std::set<std::pair<int, int>> laidOutCells;
        for (const auto& [at, chips] : laidOut) {
            laidOutCells.insert(at);
        }
        // Comparing whole sets catches both a cell that was not built and one that the layout does
        // not have.
        EXPECT_EQ(cells, laidOutCells) << "the board's cells";
        // Ends this session before the next pass starts another with a fresh data folder.
        interpreter.GetSession().Quit();
    }
}

}
}
