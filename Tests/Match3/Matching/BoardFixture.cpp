/*
 * Builds a small playable board from rows of letters and turns boards, chips and hits back into
 * text, so that tests can compare pictures. The constructor writes the templates and settings as
 * content, with one chip template for each entry of ChipKinds. Build then binds the services,
 * instantiates the board's systems from JSON and places cells and chips through the same calls
 * that a level layout uses. In drawings '#' is a place without a cell and '.' is a cell without a
 * chip, and Picture gives the rows in the order that Build takes them.
 */
#include "Tests/Match3/Matching/BoardFixture.h"

#include "Core/Debug/DebugStatesSystem.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/General/ICustomRandom.h"
#include "Core/Synchronization/DeserializationState.h"
#include "Core/Synchronization/JsonNodeSerializer.h"
#include "Core/Synchronization/Node.h"
#include "Match3/ChipGeneration/GenerationSource.h"
#include "Match3/ChipGeneration/GenerationSystem.h"
#include "Match3/Grid/GridZoneSystem.h"
#include "Match3/Grid/Match3CameraAligner.h"
#include "Match3/Levels/LevelBuilder.h"
#include "Match3/Levels/LevelResourcesPreloader.h"
#include "Match3/StartSequence/LevelStartNotifier.h"

namespace Kestrane::Tests {

KESTRANE_TYPE(TestLevelSelection, BaseBehaviour, ILevelSelection);
KESTRANE_TYPE(TestGoals, BaseBehaviour, IGoalsSystem);
KESTRANE_TYPE(TestHaptics, BaseBehaviour, IHapticSystem);

namespace {

// The tags are a piece of JSON, quotes and commas included: the constructor pastes them into a
// template's list and KindOf takes them apart again. The settings name an entry of Test/Board.
struct ChipKind {
    char letter;
    const char* name;
    const char* tags;
    const char* settings;
};

// KindOf searches from the end, so the order matters: a kind that has all the tags of another must
// come after it. BombPlus has the tags of both Bomb and Plus; if it stood before them, such a chip
// would be drawn as '+'.
constexpr std::array ChipKinds{
    ChipKind{'R', "Red", R"("Board/Tags#Red")", "Poppable"},
    ChipKind{'G', "Green", R"("Board/Tags#Green")", "Poppable"},
    ChipKind{'B', "Blue", R"("Board/Tags#Blue")", "Poppable"},
    ChipKind{'Y', "Yellow", R"("Board/Tags#Yellow")", "Poppable"},
    ChipKind{'*', "Bomb", R"("Board/Tags#Bomb")", "Poppable"},
    ChipKind{'+', "Plus", R"("Board/Tags#Plus")", "Poppable"},
    ChipKind{'@', "BombPlus", R"("Board/Tags#Bomb", "Board/Tags#Plus")", "Poppable"},
    ChipKind{'x', "Multiplier", R"("Board/Tags#Multiplier")", "Poppable"},
    ChipKind{'k', "Key", R"("Board/Tags#Key")", "Stubborn"},
};

// Throws for a letter that isn't in the table, so a typing mistake in a drawn board stops the
// test. Build handles '#' and '.' itself and never passes them on.
const ChipKind& FindKind(char letter) {
    const auto kind = std::ranges::find(ChipKinds, letter, &ChipKind::letter);
    if (kind == ChipKinds.end()) {
        throw ArgumentError(fmt::format("No chip is drawn as '{}'", letter), "letter");
    }
    return *kind;
}

}

BoardTest::BoardTest() {
    // A reference such as "#Chain" points to an entry of the same file. Poppable chips list the
    // impacts Chain and Blast, while Stubborn, which the key uses, lists only Exit.
    WriteContent("Test/Board.assets.json", R"({
        "Chain": {"type": "ImpactType", "id": "test.impact.chain"},
        "Blast": {"type": "ImpactType", "id": "test.impact.blast"},
        "Exit": {"type": "ImpactType", "id": "test.impact.exit"},
        "Matching": {"type": "CellProcessType", "id": "test.process.matching"},
        "ImpactBegun": {"type": "CellProcessType", "id": "test.process.impact-begun"},
        "Impacting": {"type": "CellProcessType", "id": "test.process.impacting"},
        "BlockedByMatch": {"type": "BlockReason", "id": "test.block.match"},
        "BlockedFromFalling": {"type": "BlockReason", "id": "test.block.falling"},
        "Poppable": {"type": "ChipComponentSettings", "id": "test.settings.poppable", "_impactTypes": ["#Chain", "#Blast"]},
        "Stubborn": {"type": "ChipComponentSettings", "id": "test.settings.stubborn", "_impactTypes": ["#Exit"]},
        "Rules": {"type": "MatchingRulesChain", "id": "test.rules", "_minChainLength": 2}})");
    WriteContent("Test/Cell.template.json", R"({"name": "Cell", "components": [
        {"type": "CellComponent", "_container": ".", "_impactBeginCellProcessType": "Test/Board#ImpactBegun"},
        {"type": "ChipContainerComponent"}]})");
    // The format arguments follow the template and not the struct: name, then settings, then tags.
    // The tags go inside square brackets, so a kind with two of them needs no special handling.
    for (const ChipKind& kind : ChipKinds) {
        WriteContent(fmt::format("Test/Chips/{}.template.json", kind.name),
                     fmt::format(R"({{"name": "{}", "components": [
            {{"type": "ChipComponent", "_settings": "Test/Board#{}", "_impactingCellProcessType": "Test/Board#Impacting"}},
            {{"type": "ChipTagsComponent", "_tags": [{}]}},
            {{"type": "ChipStatusController", "_canFallBlockReason": "Test/Board#BlockedFromFalling"}},
            {{"type": "ChipContainerComponent"}},
            {{"type": "DisposeNotifier"}}]}})",
                                 kind.name, kind.settings, kind.tags));
    }
    // Loaded last, since the assets must have been written first.
    chainImpact = LoadImpactType("Chain");
    rules = Assets::Load<MatchingRulesChain>("Test/Board#Rules");
}

std::shared_ptr<ImpactType> BoardTest::LoadImpactType(const std::string& name) const {
    return Assets::Load<ImpactType>("Test/Board#" + name);
}

// The rows are drawn from the top down and the first one sets the width. A shorter row after it
// makes at() throw, and letters beyond the width are ignored.
void BoardTest::Build(const std::vector<std::string>& rows, BoardOptions options) {
    const int height = static_cast<int>(rows.size());
    // Guards front(), which must not be called on an empty list.
    const int width = height > 0 ? static_cast<int>(rows.front().size()) : 0;

    // What the board's systems ask for but these tests do not exercise. Asleep, they need nothing themselves.
    Bind(Ref<DebugStatesSystem>());
    // Binds an empty reference, as with the debug states above: the binding is there, but has no
    // object behind it.
    Bind<ICustomRandom>(Ref<ICustomRandom>(), "Random");
    Bind(Spawn(R"({"active": false, "components": [{"type": "LevelBuilder"}]})")->GetComponent<LevelBuilder>());
    Bind(Spawn(R"({"active": false, "components": [{"type": "LevelResourcesPreloader"}]})")
             ->GetComponent<LevelResourcesPreloader>());
    Bind(Spawn(R"({"active": false, "components": [{"type": "LevelStartNotifier"}]})")
             ->GetComponent<LevelStartNotifier>());
    Bind(Spawn(R"({"active": false, "components": [{"type": "Match3CameraAligner"}]})")
             ->GetComponent<Match3CameraAligner>());
    Bind<IGoalsSystem>(Ref<IGoalsSystem>(BindNewComponent<TestGoals>()));
    levelSelection = BindNewComponent<TestLevelSelection>();
    // Set before the board is instantiated, so its systems meet the chosen level index from the
    // start. The reference stays in a member, as does the one to the haptics, and tests can reach
    // both after the build.
    levelSelection->index = options.levelIndex;
    Bind<ILevelSelection>(Ref<ILevelSelection>(levelSelection));
    haptics = BindNewComponent<TestHaptics>();
    Bind<IHapticSystem>(Ref<IHapticSystem>(haptics));
    Bind(std::vector<ChipTagPtr>{Assets::Load<ChipTag>("Board/Tags#Red"), Assets::Load<ChipTag>("Board/Tags#Yellow"),
                                 Assets::Load<ChipTag>("Board/Tags#Green"), Assets::Load<ChipTag>("Board/Tags#Blue"),
                                 Assets::Load<ChipTag>("Board/Tags#Purple")},
         "ColorChipTags");
    // Binds the types ahead of the Instantiate that creates them. GenerationSystem is in the list
    // even when options.withGeneration is false and the board has none.
    BindSceneComponents<GameControlsSystem, FieldStabilizationSystem, ImpactSystem, ChainDragSystem, MatchSystem,
                        GridSystem, GridZoneSystem, GenerationSystem>();

    // Starts with a comma because it is pasted straight after another component. The same holds
    // for the texts in the options: boardComponents, zoneSystemFields and boardChildren must each
    // bring their own leading comma, or be empty.
    const std::string generation = options.withGeneration ? R"(, {"type": "GenerationSystem"})" : "";
    const Ref<GameObject> board = Instantiate(fmt::format(R"({{"name": "Board", "components": [
        {{"type": "GameControlsSystem"}}, {{"type": "FieldStabilizationSystem", "_gameMode": "Controls/Modes#BoardAtRest"}}, {{"type": "ImpactSystem"}},
        {{"type": "ChainDragSystem"}}{},
        {{"type": "MatchSystem", "_rules": "Test/Board#Rules", "_defaultImpactType": "Test/Board#Chain",
         "_specialImpactTypes": [["Board/Tags#Bomb", "Test/Board#Blast"]],
         "_matchBlockReason": "Test/Board#BlockedByMatch", "_multiplierChipTag": "Board/Tags#Multiplier",
         "_bombChipTag": "Board/Tags#Bomb", "_plusChipTag": "Board/Tags#Plus", "_matchingProcess": "Test/Board#Matching",
         "_bombChip": "Test/Chips/Bomb", "_plusChip": "Test/Chips/Plus"}}{}],
        "children": [{{"name": "Grid", "components": [
         {{"type": "GridSystem", "_width": {}, "_height": {}, "_cellWidth": 1, "_cellHeight": 1}},
         {{"type": "GridZoneSystem"{}}}]}}{}]}})",
                                                          generation, options.boardComponents, width, height,
                                                          options.zoneSystemFields, options.boardChildren));
    // The grid sits on the child object named Grid, hence the search among the children; the other
    // systems are on the board itself.
    grid = board->GetComponentInChildren<GridSystem>();
    matchSystem = board->GetComponent<MatchSystem>();
    impactSystem = board->GetComponent<ImpactSystem>();
    chainDragSystem = board->GetComponent<ChainDragSystem>();
    stabilizationSystem = board->GetComponent<FieldStabilizationSystem>();

    const auto cellTemplate = Assets::Load<GameObject>("Test/Cell");
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            const char letter = rows[row].at(x);
            if (letter == '#') {
                continue;
            }
            const Ref<CellComponent> cell = GetInstantiator().Instantiate(cellTemplate)->GetComponent<CellComponent>();
            // The grid's y grows upwards while the rows run downwards, so the row is flipped: with
            // 3 rows, row 0 gets y = 2 and row 2 gets y = 0. The position goes in as a layout node
            // because Sync is how a cell learns its place.
            const NodePtr layout = JsonNodeSerializer().Deserialize(
                fmt::format(R"({{"gridPosition": {{"x": {}, "y": {}}}}})", x, height - 1 - row));
            DeserializationState state(std::static_pointer_cast<DictionaryNode>(layout));
            // The cell needs its position before it is told that the building data is complete,
            // and both steps come before a chip is inserted.
            cell->Sync(state);
            cell->OnBuildingLevelSynchronized();
            if (letter != '.') {
                cell->InsertChip(MakeChip(letter), GenerationSource::PredefinedFieldInitialization);
            }
        }
    }
    // A loop of its own, so that no cell hears that the level is built while others are still to
    // be placed.
    for (const Ref<CellComponent>& cell : grid->Cells()) {
        cell->OnLevelBuilt();
    }
    // The match system counts as busy until its first late update.
    RunFrames();
}

// Gives an empty reference where the board has no cell, which ChainOf and Picture rely on.
Ref<CellComponent> BoardTest::At(int x, int y) const {
    return grid->GetCell({x, y});
}

// Keeps the given order and checks only that each cell exists. Neighbours and matching chips are
// not checked, so a test can also make a chain that the rules should refuse.
CellChain BoardTest::ChainOf(std::initializer_list<Vector2Int> positions) const {
    CellChain chain;
    for (const Vector2Int& position : positions) {
        const Ref<CellComponent> cell = At(position.x, position.y);
        if (!cell) {
            throw ArgumentError(fmt::format("No cell at ({}, {})", position.x, position.y), "positions");
        }
        chain.push_back(cell);
    }
    return chain;
}

// Each call makes a new chip that isn't in any cell yet; placing it is up to the caller.
Ref<ChipComponent> BoardTest::MakeChip(char kind) {
    const auto chipTemplate = Assets::Load<GameObject>(fmt::format("Test/Chips/{}", FindKind(kind).name));
    return GetInstantiator().Instantiate(chipTemplate)->GetComponent<ChipComponent>();
}

// Goes by the chip's tags and not by its name, so a chip whose tags change in play is drawn as
// what it has become. Other tags don't prevent a match: one with both Red and Bomb is drawn as
// '*', because Bomb comes first in the backward search.
char BoardTest::KindOf(const Ref<ChipComponent>& chip) {
    if (!chip) {
        return '.';
    }
    const auto has = [&](const char* tag) { return chip->Tags()->Has(Assets::Load<ChipTag>(tag)); };
    for (auto kind = ChipKinds.rbegin(); kind != ChipKinds.rend(); ++kind) {
        const std::string_view tags = kind->tags;
        bool hasAll = true;
        // Walks through the quoted names. For BombPlus the first pair of quotes is at 0 and 16,
        // which gives the 15 characters of Board/Tags#Bomb; the search goes on from 17 and finds
        // the next quote at 19. It ends when no quote is left.
        for (std::size_t start = tags.find('"'); start != std::string_view::npos; start = tags.find('"', start)) {
            const std::size_t end = tags.find('"', start + 1);
            hasAll = hasAll && has(std::string(tags.substr(start + 1, end - start - 1)).c_str());
            start = end + 1;
        }
        if (hasAll) {
            return kind->letter;
        }
    }
    // The chip exists but has the full tags of no kind, which must not look like the '.' of an
    // empty cell.
    return '?';
}

std::vector<std::string> BoardTest::Picture() const {
    std::vector<std::string> rows;
    // Begins with the highest y, the reverse of the flip in Build, so the result can be compared
    // directly with the rows that a test drew.
    for (int y = grid->Height() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < grid->Width(); ++x) {
            const Ref<CellComponent> cell = At(x, y);
            row += cell ? KindOf(cell->Chip()) : '#';
        }
        rows.push_back(row);
    }
    return rows;
}

// Writes a hit as x, y and a letter, with a space between hits and in the order of the list. A hit
// on cell (2, 0) whose type has the value 1 gives "20S".
std::string BoardTest::HitsText(const MatchSystem::HitList& hits) {
    std::string text;
    for (const auto& [cell, parameters] : hits) {
        // Indexed by the value of cellChipType, so the letters must keep the order of that enum. A
        // value beyond the fourth makes at() throw.
        constexpr std::array letters{'N', 'S', 'B', 'P'};
        text += fmt::format("{}{}{}{}", text.empty() ? "" : " ", cell->GridPosition().x, cell->GridPosition().y,
                            letters.at(static_cast<std::size_t>(parameters.cellChipType)));
    }
    return text;
}

bool BoardTest::IsBoardFree() const {
    // A single unstable cell makes this false; a board without cells counts as free.
    return std::ranges::all_of(grid->Cells(), [](const Ref<CellComponent>& cell) { return cell->IsStable(); });
}

}
