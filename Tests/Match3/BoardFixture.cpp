/*
 * Builds match-3 boards for tests from small text drawings, in three forms: chains, falling chips
 * and chip generation. The constructor writes the templates and assets for all three, then a test
 * calls Build, BuildRows or BuildGenerated, which binds the services, makes the grid, places the
 * cells and finishes the level. Parsing goes through ForEachCell and PlaceCell, and Picture,
 * KindOf, Tag and Contents turn the board back into letters. The letters in force and the mark for
 * a hole are kept in _kinds and _hole, so the reading methods depend on which build ran last.
 */
#include "Tests/Match3/BoardFixture.h"

#include "Core/Debug/CheatPanel.h"
#include "Core/Debug/DebugStatesSystem.h"
#include "Core/General/ICustomRandom.h"
#include "Core/Synchronization/DeserializationState.h"
#include "Core/Synchronization/JsonNodeSerializer.h"
#include "Core/Synchronization/Node.h"
#include "Match3/ChipGeneration/GenerationRuleChipsPreloader.h"
#include "Match3/ChipGeneration/GenerationSource.h"
#include "Match3/Grid/GridZoneSystem.h"
#include "Match3/Grid/Match3CameraAligner.h"
#include "Match3/Levels/LevelResourcesPreloader.h"
#include "Match3/StartSequence/LevelStartNotifier.h"

namespace Kestrane::Tests {

// Both are components that also implement an interface, so the builds can make one and bind the
// same object a second time under that interface.
KESTRANE_TYPE(TestLevelSelection, BaseBehaviour, ILevelSelection);
KESTRANE_TYPE(TestHaptics, BaseBehaviour, IHapticSystem);

namespace {

/// The chips of a board drawn for chains.
struct ChipKind {
    // The letter stands for the chip in a drawing and in the text that Picture returns.
    char letter;
    // Names the template under "Test/Chips" that the constructor writes and MakeChip loads.
    const char* name;
    // A list of quoted asset paths parted by commas. It is pasted unchanged into a JSON array and
    // also parsed by TagsOf, so it has to suit both.
    const char* tags;
    // The entry of "Test/Board" that decides which impacts the chip lists: Poppable names Chain
    // and Blast, Stubborn only Exit.
    const char* settings;
};

// The order counts, because KindOf searches from the end: BombPlus must come after Bomb and Plus,
// or a chip with both tags would be read as one of them.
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

// An unknown letter throws, so a mistyped drawing stops the test at once. The returned reference
// points into the constant array and stays valid.
const ChipKind& FindKind(char letter) {
    const auto kind = std::ranges::find(ChipKinds, letter, &ChipKind::letter);
    if (kind == ChipKinds.end()) {
        throw ArgumentError(fmt::format("No chip is drawn as '{}'", letter), "letter");
    }
    return *kind;
}

/// The tag assets that a list of them in JSON names.
std::vector<ChipTagPtr> TagsOf(std::string_view tags) {
    // Walks from quote to quote: for "Board/Tags#Bomb" the opening quote is at 0 and the closing
    // one at 16, which gives the 15 characters between them. Every opening quote needs its closing
    // one.
    std::vector<ChipTagPtr> loaded;
    for (std::size_t start = tags.find('"'); start != std::string_view::npos; start = tags.find('"', start)) {
        const std::size_t end = tags.find('"', start + 1);
        loaded.push_back(Assets::Load<ChipTag>(std::string(tags.substr(start + 1, end - start - 1))));
        // Steps past the closing quote, or the next search would take it for an opening one.
        start = end + 1;
    }
    return loaded;
}

/// The kinds of a board drawn for generation, with their tags.
constexpr std::array<std::pair<char, const char*>, 4> GeneratedKinds{
    {{'R', "Tags/Red"}, {'G', "Tags/Green"}, {'B', "Tags/Blue"}, {'H', "Tags/Holder"}}};

}

BoardTest::BoardTest() {
    // Names that start with "#" refer to entries of this same file. The content is written before
    // anything loads from it further down.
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
    // One template for each kind, so a new row in ChipKinds is enough to make a chip available to
    // drawings.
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
    // Loaded only now, because "Test/Board" has to be written first.
    chainImpact = LoadImpactType("Chain");
    rules = Assets::Load<MatchingRulesChain>("Test/Board#Rules");

    // The cells of a board drawn for falls.
    WriteContent("Test/FallingCell.template.json", R"({"components": [
        {"type": "CellComponent", "_container": ".", "_impactBeginCellProcessType": "Board/Impacts#ImpactBegun"},
        {"type": "ChipContainerComponent"}]})");

    // What a board drawn for generation is made of.
    for (const char* color : {"Red", "Green", "Blue", "Holder"}) {
        MakeAsset<ChipTag>(std::string("Tags/") + color,
                           fmt::format(R"({{"type": "ChipTag", "id": "tag.{}"}})", color));
    }
    // These settings list no impact types, since boards drawn for generation are about which chips
    // appear.
    MakeAsset<ChipComponentSettings>("Chips/Settings", R"({"type": "ChipComponentSettings", "id": "chips.settings"})");
    for (const char* color : {"Red", "Green", "Blue"}) {
        WriteContent(fmt::format("Chips/{}.template.json", color), ChipTemplate(color, color));
    }
    WriteContent("Chips/Holder.template.json",
                 ChipTemplate("Holder", "Holder", R"(, {"type": "ChipContainerComponent"})"));
    // Carries the same tag as Holder, so both read as 'H'; they differ only in whether they
    // contain a chip when generated.
    WriteContent("Chips/ClosedHolder.template.json",
                 ChipTemplate("ClosedHolder", "Holder",
                              R"(, {"type": "ChipContainerComponent", "_containsChipOnGeneration": false})"));
    // A template without a chip component, for the origin that yields no chip.
    WriteContent("Chips/Nothing.template.json", R"({"name": "Nothing"})");
    WriteContent("Rules/Random.template.json",
                 R"({"name": "Random", "components": [{"type": "RandomChipGenerationRule"}]})");
    WriteContent("Rules/Advanced.template.json",
                 R"({"name": "Advanced", "components": [{"type": "AdvancedChipGenerationRule"}]})");
    WriteContent("Generation/Cell.template.json", R"({"name": "Cell", "components": [
        {"type": "CellComponent", "_container": "."}, {"type": "ChipContainerComponent"}]})");
    tagContainer = MakeAsset<ChipTagContainer>("Tags/All", R"({"type": "ChipTagContainer", "id": "tags.all",
        "_objects": ["Tags/Red", "Tags/Green", "Tags/Blue", "Tags/Holder"]})");
    // Rules and chips share one range of origin numbers, so the same kind of id can select either
    // a rule or a chip in a layout. The templates named here are written above.
    origins = MakeAsset<LevelBuilderOriginsFactory>(
        "Generation/Origins",
        fmt::format(R"({{"type": "LevelBuilderOriginsFactory", "id": "board.origins", "_originsDictionary": [
            [{}, "Rules/Random"], [{}, "Rules/Advanced"], [{}, "Chips/Red"], [{}, "Chips/Green"],
            [{}, "Chips/Blue"], [{}, "Chips/Holder"], [{}, "Chips/Nothing"], [{}, "Chips/ClosedHolder"]]}})",
                    RandomRuleOrigin, AdvancedRuleOrigin, RedOrigin, GreenOrigin, BlueOrigin, HolderOrigin,
                    NoChipOrigin, ClosedHolderOrigin));
    MakeAsset<MatchingRulesChain>("Generation/Rules",
                                  R"({"type": "MatchingRulesChain", "id": "board.rules", "_minChainLength": 2})");
    level = MakeAsset<Level>("Generation/Level", R"({"type": "Level", "id": "board.level"})");
    // Gives _kinds and _hole a usable state from the start; Picture takes the first character of
    // _hole, which therefore must not be empty.
    UseChainKinds();
}

// The list is cleared first, so calling this again, as Build does after the constructor, adds no
// duplicates.
void BoardTest::UseChainKinds() {
    _kinds.clear();
    for (const ChipKind& kind : ChipKinds) {
        _kinds.push_back({kind.letter, TagsOf(kind.tags)});
    }
    _hole = "#";
}

// These letters point to other tag assets than the chain letters do: 'R' is "Tags/Red" here and
// "Board/Tags#Red" there. A hole becomes a space, which leaves '-' free for BuildGenerated.
void BoardTest::UseGeneratedKinds() {
    _kinds.clear();
    for (const auto& [letter, tag] : GeneratedKinds) {
        _kinds.push_back({letter, {Assets::Load<ChipTag>(tag)}});
    }
    _hole = " ";
}

// What every drawing shares.

void BoardTest::ForEachCell(const std::vector<std::string_view>& rows, std::size_t width, std::string_view hole,
                            const std::function<void(Vector2Int, std::string_view)>& place) {
    const int height = static_cast<int>(rows.size());
    // Tokens wider than one character are parted by one separator. With a width of 2, "v. vA --"
    // has tokens at 0, 3 and 6; with a width of 1 they stand side by side.
    const std::size_t step = width > 1 ? width + 1 : width;
    for (int row = 0; row < height; ++row) {
        const std::string_view line = rows[static_cast<std::size_t>(row)];
        // Each line is read to its own end, so a shorter line just gives fewer cells.
        for (std::size_t x = 0; x * step < line.size(); ++x) {
            const std::string_view token = line.substr(x * step, width);
            if (token != hole) {
                // Drawings have their top row first while y grows upwards: in a drawing of three
                // rows, row 0 becomes y = 2. Holes are skipped and get no cell at all.
                place({static_cast<int>(x), height - 1 - row}, token);
            }
        }
    }
}

// Leaves the cell one step short of finished: OnLevelBuilt follows in FinishLevel, once all cells
// are placed. The last argument is extra JSON for the cell's fields and must start with a comma.
Ref<CellComponent> BoardTest::PlaceCell(const std::string& cellTemplate, Vector2Int position, std::string_view more) {
    const Ref<CellComponent> cell =
        GetInstantiator().Instantiate(Assets::Load<GameObject>(cellTemplate))->GetComponent<CellComponent>();
    Sync(*cell, fmt::format(R"({{"gridPosition": {{"x": {}, "y": {}}}{}}})", position.x, position.y, more));
    cell->OnBuildingLevelSynchronized();
    return cell;
}

// Runs after the last cell has joined the grid, so a cell that looks at its neighbours while
// finishing finds them there.
void BoardTest::FinishLevel() {
    for (const Ref<CellComponent>& cell : grid->Cells()) {
        cell->OnLevelBuilt();
    }
}

// Feeds JSON text through the same Sync call that reads a level, so no field has to be set
// directly.
void BoardTest::Sync(ISynchronizable& object, std::string_view json) {
    DeserializationState state(Layout(json));
    object.Sync(state);
}

std::shared_ptr<DictionaryNode> BoardTest::Layout(std::string_view json) {
    // The cast checks nothing, so the text must hold a JSON object at its top level, not an array
    // or a plain value.
    return std::static_pointer_cast<DictionaryNode>(JsonNodeSerializer().Deserialize(json));
}

// Rows come top first, in the same form as the drawings for Build and BuildGenerated, so a test
// can compare the two directly.
std::vector<std::string> BoardTest::Picture() const {
    std::vector<std::string> rows;
    for (int y = grid->Height() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < grid->Width(); ++x) {
            const Ref<CellComponent> cell = CellAt(x, y);
            // A place without a cell shows the mark of the current drawing style, and a cell
            // without a chip shows '.' through KindOf.
            row += cell ? KindOf(cell->Chip()) : _hole.front();
        }
        rows.push_back(row);
    }
    return rows;
}

char BoardTest::KindOf(const Ref<ChipComponent>& chip) const {
    if (!chip) {
        return '.';
    }
    const auto isOf = [&](const Kind& kind) {
        return std::ranges::all_of(kind.tags, [&](const ChipTagPtr& tag) { return chip->Tags()->Has(tag); });
    };
    // Searched from the last kind to the first, so that kinds with more tags win. A chip with Bomb
    // and Plus matches '@' before '+' or '*', while a plain bomb fails '@' for want of Plus. A
    // chip that fits no kind gives '?'.
    const auto found = std::ranges::find_if(_kinds.rbegin(), _kinds.rend(), isOf);
    return found == _kinds.rend() ? '?' : found->letter;
}

ChipTagPtr BoardTest::Tag(char kind) const {
    const auto found = std::ranges::find(_kinds, kind, &Kind::letter);
    // Kinds with several tags, such as '@', are refused too, as no single tag would stand for
    // them. The lookup uses the letters in force: 'H' is known only after UseGeneratedKinds.
    if (found == _kinds.end() || found->tags.size() != 1) {
        throw ArgumentError(fmt::format("No chip of one tag is drawn as '{}'", kind), "kind");
    }
    return found->tags.front();
}

bool BoardTest::IsBoardFree() const {
    // A grid without cells counts as free.
    return std::ranges::all_of(grid->Cells(), [](const Ref<CellComponent>& cell) { return cell->IsStable(); });
}

// Chains.

void BoardTest::Build(const std::vector<std::string>& rows, BoardOptions options) {
    // Restores the chain letters and the '#' hole in case another build changed them; the drawing
    // is parsed with _hole below.
    UseChainKinds();
    const int height = static_cast<int>(rows.size());
    // The first row sets the width for the whole board, and an empty drawing gives a board of 0 by
    // 0.
    const int width = height > 0 ? static_cast<int>(rows.front().size()) : 0;

    // Bound as null references: a chain board runs without debug states and without a random
    // source, while the other two builds bind the fixture's own random.
    Bind(Ref<DebugStatesSystem>());
    Bind<ICustomRandom>(Ref<ICustomRandom>(), "Random");
    BindAsleep<LevelBuilder, LevelResourcesPreloader, LevelStartNotifier, Match3CameraAligner>();
    Bind<IGoalsSystem>(goals);
    levelSelection = BindNewComponent<TestLevelSelection>();
    // Set before the board is instantiated, so that its systems see the right level index from
    // their first moment.
    levelSelection->index = options.levelIndex;
    Bind<ILevelSelection>(Ref<ILevelSelection>(levelSelection));
    haptics = BindNewComponent<TestHaptics>();
    Bind<IHapticSystem>(Ref<IHapticSystem>(haptics));
    // Purple is a colour of the game here although no letter draws it.
    Bind(std::vector<ChipTagPtr>{Assets::Load<ChipTag>("Board/Tags#Red"), Assets::Load<ChipTag>("Board/Tags#Yellow"),
                                 Assets::Load<ChipTag>("Board/Tags#Green"), Assets::Load<ChipTag>("Board/Tags#Blue"),
                                 Assets::Load<ChipTag>("Board/Tags#Purple")},
         "ColorChipTags");
    // The types are announced before the board object that carries them is made below.
    BindSceneComponents<GameControlsSystem, FieldStabilizationSystem, ImpactSystem, ChainDragSystem, MatchSystem,
                        GridSystem, GridZoneSystem, GenerationSystem>();

    const std::string generated = options.withGeneration ? R"(, {"type": "GenerationSystem"})" : "";
    // The fragments from the options are pasted in after existing entries, so each must begin with
    // a comma or be empty: extra components after the match system, fields inside the zone system,
    // and children after the grid.
    board = Instantiate(fmt::format(R"({{"name": "Board", "components": [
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
                                    generated, options.boardComponents, width, height, options.zoneSystemFields,
                                    options.boardChildren));
    grid = board->GetComponentInChildren<GridSystem>();
    matchSystem = board->GetComponent<MatchSystem>();
    impactSystem = board->GetComponent<ImpactSystem>();
    chainDragSystem = board->GetComponent<ChainDragSystem>();
    stabilizationSystem = board->GetComponent<FieldStabilizationSystem>();
    // Called when the grid and systems exist but no cell does, for objects that have to be there
    // before the cells.
    AddBeforeCells();

    ForEachCell({rows.begin(), rows.end()}, 1, _hole, [&](Vector2Int position, std::string_view token) {
        const Ref<CellComponent> cell = PlaceCell(options.cellTemplate, position);
        // A '.' is a cell left empty. Chips go in right after their cell here, while BuildRows
        // waits until the level is finished.
        if (token != ".") {
            cell->InsertChip(MakeChip(token.front()), GenerationSource::PredefinedFieldInitialization);
        }
    });
    FinishLevel();
    // The match system counts as busy until its first late update.
    RunFrames();
}

// Keeps the order of the positions, which is the order of the chain. A position without a cell
// throws, so no null cell gets into the result.
CellChain BoardTest::ChainOf(std::initializer_list<Vector2Int> positions) const {
    CellChain chain;
    for (const Vector2Int& position : positions) {
        const Ref<CellComponent> cell = CellAt(position.x, position.y);
        if (!cell) {
            throw ArgumentError(fmt::format("No cell at ({}, {})", position.x, position.y), "positions");
        }
        chain.push_back(cell);
    }
    return chain;
}

// The chip belongs to no cell yet; the caller has to insert it.
Ref<ChipComponent> BoardTest::MakeChip(char kind) {
    const auto chipTemplate = Assets::Load<GameObject>(fmt::format("Test/Chips/{}", FindKind(kind).name));
    return GetInstantiator().Instantiate(chipTemplate)->GetComponent<ChipComponent>();
}

// Writes each hit as x, y and a letter, parted by spaces: a hit on cell (0, 1) of type 0 followed
// by one on (1, 2) of type 1 gives "01N 12S". The order of the hits is kept, so it is part of the
// comparison.
std::string BoardTest::HitsText(const MatchSystem::HitList& hits) {
    std::string text;
    for (const auto& [cell, parameters] : hits) {
        constexpr std::array letters{'N', 'S', 'B', 'P'};
        // The type's number is the index of the letter, so the letters must follow the order of
        // the enum; at() throws for a number beyond them.
        text += fmt::format("{}{}{}{}", text.empty() ? "" : " ", cell->GridPosition().x, cell->GridPosition().y,
                            letters.at(static_cast<std::size_t>(parameters.cellChipType)));
    }
    return text;
}

std::shared_ptr<ImpactType> BoardTest::LoadImpactType(const std::string& name) const {
    return Assets::Load<ImpactType>("Test/Board#" + name);
}

// Falls.

void BoardTest::BuildRows(const std::vector<std::string_view>& rows, bool enableSideFalling) {
    // In these drawings a cell takes two characters, first its gravity and then its content: "vA"
    // falls down and holds chip A, "v." is empty, "--" is a hole. Only _hole changes; _kinds keeps
    // the letters of the last style.
    _hole = "--";
    Bind(Spawn(R"({"active": false, "components": [{"type": "ImpactSystem"}]})")->GetComponent<ImpactSystem>());
    Bind(Spawn(R"({"active": false, "components": [{"type": "MatchSystem"}]})")->GetComponent<MatchSystem>());
    BindAsleep<LevelStartNotifier, LevelResourcesPreloader>();
    Bind<ICustomRandom>(std::static_pointer_cast<ICustomRandom>(random), "Random");
    BindNewComponent<GameControlsSystem>();
    stabilizationSystem = Bind(Instantiate<FieldStabilizationSystem>(
        R"({"components": [{"type": "FieldStabilizationSystem", "_gameMode": "Controls/Modes#BoardAtRest"}]})"));

    const int height = static_cast<int>(rows.size());
    // Each cell takes two characters and a separator, except that the last has none, hence the +
    // 1: "v. vA --" has 8 characters and (8 + 1) / 3 = 3 cells. The drawing needs at least one
    // row.
    const int width = static_cast<int>((rows.begin()->size() + 1) / 3);
    grid = Bind(Spawn(fmt::format(R"({{"components": [{{"type": "GridSystem", "_width": {},
        "_height": {}, "_cellWidth": 1, "_cellHeight": 1}}]}})",
                                  width, height))
                    ->GetComponent<GridSystem>());
    gravity = Bind(Instantiate<GravitySystem>(fmt::format(
        R"({{"components": [{{"type": "GravitySystem", "_enableSideFalling": {}}}]}})", enableSideFalling)));
    // As in the game, it waits to be switched on.
    gravity->SetEnabled(false);
    AddBeforeCells();

    // Chips are put aside while the cells are placed and added after FinishLevel, so they enter
    // cells that are completely built.
    std::vector<std::pair<Ref<CellComponent>, char>> contents;
    ForEachCell(rows, 2, _hole, [&](Vector2Int position, std::string_view token) {
        contents.emplace_back(MakeCell(position, GravityOf(token[0])), token[1]);
    });
    FinishLevel();
    for (const auto& [cell, content] : contents) {
        if (content != '.') {
            AddChip(cell, content);
        }
    }
    // The views start where their chips are.
    Arrive();
}

Direction BoardTest::GravityOf(char arrow) {
    switch (arrow) {
        case 'v': return Direction::Down;
        case '^': return Direction::Up;
        case '<': return Direction::Left;
        case '>': return Direction::Right;
        // Any other direction is drawn as a digit with its enum value: '5' gives the Direction
        // numbered 5. Other characters would give a number outside the enum.
        default: return static_cast<Direction>(arrow - '0');
    }
}

Ref<CellComponent> BoardTest::MakeCell(Vector2Int position, Direction gravity) {
    // The direction is written to the JSON as its number, in the way the cell reads it from a
    // level.
    return PlaceCell(fallingCellTemplate, position, fmt::format(R"(, "gravityDir": {})", static_cast<int>(gravity)));
}

Ref<ChipComponent> BoardTest::AddChip(Ref<CellComponent> cell, char name) {
    // A capital letter makes a key, with the Carried settings and the Key tag; any other character
    // makes an untagged Poppable chip. The cast is needed because isupper is undefined for
    // negative values.
    const bool isKey = std::isupper(static_cast<unsigned char>(name)) != 0;
    const Ref<ChipComponent> chip = Instantiate<ChipComponent>(fmt::format(R"({{"name": "{}", "components": [
        {{"type": "ChipComponent", "_settings": "Board/ChipSettings#{}",
         "_impactingCellProcessType": "Board/Impacts#Impacting"}},
        {{"type": "ChipTagsComponent", "_tags": [{}]}},
        {{"type": "ChipStatusController", "_canFallBlockReason": "Board/Impacts#BlockedFromFalling"}}]}})",
                                                                           name, isKey ? "Carried" : "Poppable",
                                                                           isKey ? R"("Board/Tags#Key")" : ""));
    // A '#' chip is barred from falling before it enters its cell, so gravity finds it blocked
    // from the start.
    if (name == '#') {
        chip->StatusController()->HandleBlock(true, Assets::Load<BlockReason>("Board/Impacts#BlockedFromFalling"));
    }
    // Comes before the insertion, so that a move started by the insertion is held as well.
    HoldMovesOf(chip);
    // A refused chip marks the test as failed but does not stop it, and the chip is returned all
    // the same.
    if (!cell->InsertChip(chip, GenerationSource::PredefinedFieldInitialization)) {
        ADD_FAILURE() << "No room for chip " << name;
    }
    return chip;
}

// Locks the handle of each move the chip announces and stores it. No view plays the move here, so
// it counts as under way until Arrive unlocks it, which lets a test look at the board in the
// middle of a fall.
void BoardTest::HoldMovesOf(Ref<ChipComponent> chip) {
    chip->Moving += {this, [this](ChipMovementType /*type*/, const InvocationHandle& handle, bool /*isSwapped*/) {
                         heldMoves.push_back(handle->Lock());
                     }};
}

Ref<Teleport> BoardTest::AddTeleport(Vector2Int source, Vector2Int target, bool hasSeparateOut) {
    const Ref<Teleport> teleport = Instantiate<Teleport>(
        fmt::format(R"({{"components": [{{"type": "Teleport", "_hasSeparateOut": {}}}]}})", hasSeparateOut));
    // Mind the order: the method takes the source first, while the JSON names the target first.
    Sync(*teleport,
         fmt::format(R"({{"targetCellGridPos": {{"x": {}, "y": {}}}, "sourceCellGridPos": {{"x": {}, "y": {}}}}})",
                     target.x, target.y, source.x, source.y));
    // Both steps of level building are done here, as FinishLevel walks over cells only.
    teleport->OnBuildingLevelSynchronized();
    teleport->OnLevelBuilt();
    return teleport;
}

// BuildRows leaves gravity off. The frames let the other systems start before the first chip can
// fall.
void BoardTest::StartGravity() {
    RunFrames();
    gravity->SetEnabled(true);
}

void BoardTest::Arrive() {
    // The list is emptied before the first unlock, because an arriving chip may begin its next
    // move at once and add to it. Such moves wait for the next call, and the loop is not
    // disturbed.
    for (const InvocationHandle& handle : std::exchange(heldMoves, {})) {
        handle->Unlock();
    }
}

// Returns true as soon as the board is at rest and false if it is still moving after the given
// number of rounds, so the result must be checked.
bool BoardTest::Settle(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        RunFrames();
        // Tested before Arrive, so a move begun in this round still counts. An empty list alone
        // would not do, since gravity may have a chip falling without a held move.
        if (heldMoves.empty() && gravity->IsStable() && !gravity->HasFallingChips()) {
            return true;
        }
        Arrive();
    }
    return false;
}

// Uses the chips' names, which AddChip sets to their drawn character, and not their tags as
// Picture does. Rows run from the top, parted by " / ": a key A beside a hole above two empty
// cells gives "A- / ..".
std::string BoardTest::Contents() const {
    std::string text;
    for (int y = grid->Height() - 1; y >= 0; --y) {
        for (int x = 0; x < grid->Width(); ++x) {
            const Ref<CellComponent> cell = CellAt(x, y);
            const Ref<ChipComponent> chip = cell ? cell->Chip() : nullptr;
            text += !cell ? '-' : chip ? chip->Name().front() : '.';
        }
        text += y > 0 ? " / " : "";
    }
    return text;
}

// Generation.

void BoardTest::BindServices() {
    Bind(tagContainer);
    Bind(origins);
    Bind<ICustomRandom>(random, "Random");
    // Tag reads the letters in force, so UseGeneratedKinds must have run before this method, as it
    // has in BuildGenerated.
    Bind(std::vector<ChipTagPtr>{Tag('R'), Tag('G'), Tag('B')}, "ColorChipTags");
    Bind<IGoalsSystem>(goals);
    levelSelection = BindNewComponent<TestLevelSelection>();
    Bind<ILevelSelection>(Ref<ILevelSelection>(levelSelection));
    haptics = BindNewComponent<TestHaptics>();
    Bind<IHapticSystem>(Ref<IHapticSystem>(haptics));

    // Present, but never started: nothing here relies on what they do.
    if (inert) {
        // A second build in the same test replaces the services of the first, so the old object
        // goes before new ones are bound.
        inert->DestroyImmediate();
    }
    inert = GameObject::Create("Inert");
    // Switched off before any component is added, or each would wake up as it is attached.
    inert->SetActive(false);
    levelBuilder = Bind(inert->AddComponent<LevelBuilder>());
    Bind(inert->AddComponent<FieldStabilizationSystem>());
    Bind(inert->AddComponent<ImpactSystem>());
    Bind(inert->AddComponent<ChainDragSystem>());
    Bind(inert->AddComponent<LevelStartNotifier>());
    Bind(inert->AddComponent<LevelResourcesPreloader>());
    Bind(inert->AddComponent<GameControlsSystem>());
    Bind(inert->AddComponent<Match3CameraAligner>());
    tapInput = Bind(inert->AddComponent<ChipSelectionInput>());
    cheatPanel = Bind(inert->AddComponent<CheatPanel>());
}

// Name and tag are separate because two templates may share a tag, as Holder and ClosedHolder do.
// Extra components must begin with a comma.
std::string BoardTest::ChipTemplate(const std::string& name, const std::string& tag, std::string_view more) {
    return fmt::format(R"({{"name": "{}", "components": [
        {{"type": "ChipComponent", "_settings": "Chips/Settings"}},
        {{"type": "ChipTagsComponent", "_tags": ["Tags/{}"]}}, {{"type": "ChipStatusController"}}{}]}})",
                       name, tag, more);
}

Ref<ChipComponent> BoardTest::Template(char kind) {
    // Any letter other than R, G and B gives the Holder, including ones that no drawing knows. The
    // result belongs to the loaded template itself and is not a new chip.
    const char* name = kind == 'R' ? "Red" : kind == 'G' ? "Green" : kind == 'B' ? "Blue" : "Holder";
    return Assets::Load<GameObject>(std::string("Chips/") + name)->GetComponent<ChipComponent>();
}

void BoardTest::BuildGenerated(const std::vector<std::string>& map, std::string_view layout) {
    // Comes first, since both BindServices and the parsing of the map depend on these letters. In
    // the map a space is a hole, '.' an empty cell, '-' an empty cell that gets no generated chip,
    // and a letter a cell with that chip.
    UseGeneratedKinds();
    const int height = static_cast<int>(map.size());
    const int width = static_cast<int>(map.front().size());
    BindServices();
    BindSceneComponents<GridSystem, GridZoneSystem, MatchSystem, GenerationSystem, GenerationRuleChipsPreloader>();
    // The zone and match systems are only asked questions, so they stay asleep; the cells and chips are awake.
    board = Instantiate(fmt::format(R"({{"name": "Board", "children": [
        {{"name": "Systems", "active": false, "components": [
            {{"type": "GridZoneSystem"}}, {{"type": "MatchSystem", "_rules": "Generation/Rules"}}]}},
        {{"name": "Grid", "components": [
            {{"type": "GridSystem", "_width": {}, "_height": {}, "_cellWidth": 1, "_cellHeight": 1}}]}}]}})",
                                    width, height));
    // Inactive objects have to be included, because the match system sits on a child that is
    // switched off.
    grid = board->GetComponentInChildren<GridSystem>(Inactive::Include);
    matchSystem = board->GetComponentInChildren<MatchSystem>(Inactive::Include);
    // Also made inactive, so it generates nothing by itself while the cells are being placed.
    generation = Instantiate<GenerationSystem>(R"({"name": "Generation", "active": false, "components": [
        {"type": "GenerationSystem", "_rulesHandler": "."}, {"type": "GenerationRuleChipsPreloader"}]})");

    ForEachCell({map.begin(), map.end()}, 1, _hole, [&](Vector2Int position, std::string_view token) {
        // As the layout places it: the cell learns its position, then joins the grid.
        const Ref<CellComponent> cell =
            PlaceCell("Generation/Cell", position, fmt::format(R"(, "hasGenChip": {})", token != "-"));
        if (token != "." && token != "-") {
            cell->InsertChip(NewChip(token.front()), GenerationSource::PredefinedFieldInitialization);
        }
    });
    // The layout is read only after this, when the grid is complete.
    FinishLevel();
    ReadLayout(layout);
    // Subscribed last, so the announced list holds only what generation makes and none of the
    // chips drawn on the map.
    generation->AddChipGeneratedEventHandler({this, &BoardTest::OnChipGenerated}, order);
}

void BoardTest::ReadLayout(std::string_view layout) {
    // The layout is wrapped under the system's name, the key under which it stands in a level.
    DeserializationState state(Layout(fmt::format(R"({{"GenerationSystem": {}}})", layout)));
    generation->Sync(*level, state);
}

// Wraps a rule in the two nested pairs of Factory and Object that a layout uses. The origin is the
// inner factory and picks the rule's template, and the fields must be a complete JSON object.
std::string BoardTest::RuleElement(int stages, int origin, std::string_view fields, std::string_view name) {
    return fmt::format(R"({{"Factory": {{}}, "Object": {{"Stage": {}, "ChipRule": {{"Factory": {}, "Object": {}}},
        "Name": "{}"}}}})",
                       stages, origin, fields, name);
}

// Turns pairs of origin and weight into a list: the pair (4, 3) gives {"Items": [{"OriginId": 4,
// "Value": 3}]}. No pairs give an empty list.
std::string BoardTest::Weights(std::initializer_list<std::pair<int, int>> weights) {
    std::string items;
    for (const auto& [origin, weight] : weights) {
        items += fmt::format(R"({}{{"OriginId": {}, "Value": {}}})", items.empty() ? "" : ", ", origin, weight);
    }
    return fmt::format(R"({{"Items": [{}]}})", items);
}

std::string BoardTest::RandomRule(int stages, std::initializer_list<std::pair<int, int>> weights) {
    return RuleElement(stages, RandomRuleOrigin, fmt::format(R"({{"chipWeights": {}}})", Weights(weights)));
}

// Records the chip's letter and the number of its source, in the order of generation: a red chip
// from source 2 is noted as "R2".
void BoardTest::OnChipGenerated(Ref<ChipComponent> chip, GenerationSource source) {
    announced.push_back(fmt::format("{}{}", KindOf(chip), static_cast<int>(source)));
}

}
